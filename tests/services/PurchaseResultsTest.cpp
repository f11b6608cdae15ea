#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/AssetCarSave.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/frontend/MnUiMain.h"
#include "services/PurchaseResults.h"
#include "services/ServiceFixture.h"

using namespace Engine;
using Services::MnProducts;
using Services::PurchaseButton;

namespace {

class PurchaseTest : public RoadvexTest::ServiceTest {
protected:
    UI::TextGraphic* header = nullptr;
    UI::TextGraphic* info = nullptr;
    Game::MnAssets* assets = nullptr;
    Game::MnUiMain* menu = nullptr;

    void SetUp() override {
        ServiceTest::SetUp();
        nlohmann::json table = {{"English", {{"Store", "Store"}, {"YouPurchased0Cash", "You got {0} cash"},
                                             {"YouPurchased0Gold", "You got {0} gold"}, {"Waiting", "Waiting"}}}};
        Localization::LoadTable(table);
        auto* popup = GameObject::Create("Popup")->AddComponent<Game::MnPopup>();
        header = GameObject::Create("Header")->AddComponent<UI::TextGraphic>();
        info = GameObject::Create("Info")->AddComponent<UI::TextGraphic>();
        popup->headerLabel = header;
        popup->infoLabel = info;
        assets = Game::MnAssets::ins();
        menu = Game::MnUiMain::ins();
        menu->refPopupOffer = GameObject::Create("Offer");
        Game::Player::ins();
    }
    void AddOfferCar() { assets->carSaves->assets.push_back(std::make_shared<Game::AssetCarSave>(MnProducts::kOfferCar)); }
    Game::AssetCarSave* OfferCar() {
        return dynamic_cast<Game::AssetCarSave*>(assets->carSaves->GetByID(MnProducts::kOfferCar));
    }
};

TEST_F(PurchaseTest, AnIdNamingTheOfferGrantsCar17AndTheFlagOnce) {
    AddOfferCar();
    MnProducts::NonConsumableSuccess("com.varnu.roadvex.starter");
    EXPECT_FALSE(Game::Player::ins().Offer);
    EXPECT_FALSE(OfferCar()->owned);
    MnProducts::NonConsumableSuccess("com.varnu.roadvex.SpecialOFFER_1");
    EXPECT_TRUE(Game::Player::ins().Offer);
    EXPECT_TRUE(OfferCar()->owned);
    EXPECT_FALSE(menu->refPopupOffer->activeSelf());
    // Both reached the disk in the one save.
    Game::Player::ForgetCache();
    PlayerPrefs::Reload();
    EXPECT_TRUE(Game::Player::ins().Offer);
    Game::AssetCarSave reread(MnProducts::kOfferCar);
    reread.Load();
    EXPECT_TRUE(reread.owned);

    auto stamp = std::filesystem::last_write_time(Engine::DataFolder::Path() / "CarSave_17.save");
    OfferCar()->owned = false;
    MnProducts::NonConsumableSuccess("offer");
    EXPECT_FALSE(OfferCar()->owned) << "a second grant changes nothing";
    EXPECT_EQ(std::filesystem::last_write_time(Engine::DataFolder::Path() / "CarSave_17.save"), stamp);
}

TEST_F(PurchaseTest, WithoutCar17NothingIsGranted) {
    LogCapture log;
    MnProducts::NonConsumableSuccess("offer");
    EXPECT_FALSE(Game::Player::ins().Offer);
    EXPECT_TRUE(log.Contains("there is no save of car 17"));
}

TEST_F(PurchaseTest, TheButtonsSuccessTextHasALinePerAmount) {
    auto* button = GameObject::Create("Buy")->AddComponent<PurchaseButton>();
    auto* wallet = Game::MnPlayer::ins();
    int cash = wallet->playerSave.cash;
    button->cash = 5000;
    button->OnPurchaseFinish(true);
    EXPECT_EQ(info->text(), "You got 5000 cash");
    EXPECT_EQ(header->text(), "Store");
    EXPECT_EQ(wallet->playerSave.cash, cash + 5000);
    button->cash = 0;
    button->gold = 20;
    button->OnSuccess();
    EXPECT_EQ(info->text(), "\nYou got 20 gold");
    info->SetText("");
    button->TryRestore(false);
    EXPECT_EQ(info->text(), "") << "a failed restore shows nothing";
    button->OnClick();
    EXPECT_EQ(info->text(), "Waiting");
}

} // namespace
