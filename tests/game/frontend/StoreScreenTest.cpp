/*
 * Checks what the store screen writes on its buttons: amounts, prices and which buttons can be
 * used. SetUp starts StoreManager, waits for its products and builds one button per product, named
 * by market id, plus a restore button. Tests then call SetUI for a single product or Prepare for
 * the whole screen and read the child labels back by name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/sdk/LocalPurchasing.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/Player.h"
#include "game/frontend/StoreManager.h"
#include "game/frontend/UIStore.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class StoreScreenTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    UIStore* screen = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Player::ForgetCache();
        Localization::Clear();
        Localization::LoadTable(Json::parse(R"({"English": {"Plus0Gold": "+{[0]} Gold"}})"));
        Localization::SetLanguage("English");
        // Must come before the screen, whose buttons are built from the manager's product list;
        // the frames let the store initialise.
        StoreManager::ins();
        Frames(3);
        screen = GameObject::Create("Store")->AddComponent<UIStore>();
        // MakeButton parents each button under the screen, so the screen has to exist first. The
        // market id as object name is what Text and ChildShown search by.
        for (auto& p : StoreManager::ins()->Products) screen->buttons.push_back({p, MakeButton(p.marketId()), false});
        screen->buttons.push_back({{}, MakeButton("restore"), true});
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
    }
    UI::Button* MakeButton(const std::string& name) {
        auto* go = GameObject::Create(name, screen->transform());
        // Every label starts as "old", so a test can tell a label the screen left alone from one
        // it filled in.
        for (const char* child : {"ItemName", "ItemName2", "ItemName3", "VehicleName", "txtPrice", "btnBuy"})
            GameObject::Create(child, go->transform())->AddComponent<UI::TextGraphic>()->SetText("old");
        return go->AddComponent<UI::Button>();
    }
    // The button must exist, as the Find result is used unchecked. Inactive labels are searched
    // too, and a child name that isn't found gives an empty string.
    std::string Text(const std::string& button, const std::string& child) const {
        auto* go = GameObject::Find(button);
        for (auto* c : go->GetComponentsInChildren<UI::TextGraphic>(true))
            if (c->gameObject()->name() == child) return c->text();
        return "";
    }
    // Looks at the child's own active flag, not its parents'. A child that isn't found also counts
    // as not shown.
    static bool ChildShown(const std::string& button, const std::string& child) {
        for (auto* c : GameObject::Find(button)->GetComponentsInChildren<UI::TextGraphic>(true))
            if (c->gameObject()->name() == child) return c->gameObject()->activeSelf();
        return false;
    }
};

TEST_F(StoreScreenTest, PriceTextFallsBackToTheDefaultOnlyForPlaceholderPrices) {
    struct Row {
        // Prices of 0 and 0.01 count as placeholders and show the default. The row with 10.01
        // guards against searching the text for "0.01", which "$10.01" contains.
        double price;
        const char* text;
        const char* shown;
    } rows[] = {
        {0, "$0.00", "$0.99"},
        {0.01, "$0.01", "$0.99"},
        {10.01, "$10.01", "$10.01"},  // merely contains "0.01"
        {0.99, "0,99 TL", "0,99 TL"},
    };
    for (auto& row : rows) {
        Sdk::Product p;
        p.definition.id = "roadvex.cash25k";
        p.metadata.localizedPrice = row.price;
        p.metadata.priceString = row.text;
        screen->SetUI(p);
        EXPECT_EQ(Text("roadvex.cash25k", "txtPrice"), row.shown) << row.text;
    }
    Sdk::Product stray;
    stray.definition.id = "roadvex.nothing";
    stray.metadata.priceString = "$5";
    screen->SetUI(stray);  // matches no button: nothing changes
    // The text left by the last row above, so that row's position in the table matters.
    EXPECT_EQ(Text("roadvex.cash25k", "txtPrice"), "0,99 TL");
}

TEST_F(StoreScreenTest, PrepareFillsAmountsAndPricesAndHidesRestoreOnAndroid) {
    screen->Prepare();
    // Thousands are grouped with a dot, so 25000 reads "25.000".
    EXPECT_EQ(Text("roadvex.cash25k", "ItemName"), "25.000");
    EXPECT_EQ(Text("roadvex.cashgold", "ItemName2"), "20");
    // The same 20 gold as in ItemName2, here put through the localized "Plus0Gold" template.
    EXPECT_EQ(Text("roadvex.cashgold", "ItemName3"), "+20 Gold");
    // A cash pack has no vehicle, so this label keeps its starting text.
    EXPECT_EQ(Text("roadvex.cash25k", "VehicleName"), "old");
    EXPECT_EQ(Text("roadvex.cash25k", "txtPrice"), "$0.99");
    EXPECT_EQ(Text("roadvex.gold50", "txtPrice"), "$1.99");  // the desk store's $0.01
    EXPECT_EQ(Text("roadvex.offer.car17", "txtPrice"), "$10.01");
    // Accepts both forms of hidden: Find returning nothing, or an object that is there but
    // switched off.
    EXPECT_FALSE(GameObject::Find("restore") && GameObject::Find("restore")->activeSelf());
}

TEST_F(StoreScreenTest, NoAdsIsDisabledOnceAdvertsAreOff) {
    // Set before Prepare, which reads the flag while it fills the buttons.
    Player::ins().Store.AdDisabled = true;
    screen->Prepare();
    auto* noAds = GameObject::Find("roadvex.noads")->GetComponent<UI::Button>();
    EXPECT_FALSE(noAds->interactable());
    EXPECT_FALSE(ChildShown("roadvex.noads", "txtPrice"));
    EXPECT_FALSE(ChildShown("roadvex.noads", "btnBuy"));
    // The block is limited to the no-ads product; other buttons stay usable.
    EXPECT_TRUE(GameObject::Find("roadvex.cash25k")->GetComponent<UI::Button>()->interactable());
}

} // namespace
