/*
 * Drives the garage through its named buttons and checks the three places a change shows: the
 * wallet, the saved car and the previewed car. A tap on an item goes to the preview, tempCarSave,
 * and reaches currentCarSave only when the item is usable or has been bought. Each test starts
 * from Boot, which builds a fresh garage and opens it. Restart repeats that over the same data
 * folder, so whatever is still there afterwards was read back from storage.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/cars/CarCatalogue.h"
#include "content/scenes/garage/GarageScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ArrayEx.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/frontend/ButtonUpgrade.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/NosButton.h"
#include "game/frontend/PowersPanel.h"
#include "game/race/AssetBaseM.h"
#include "game/race/AssetBody.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class GarageTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    Content::GarageHandles garage;

    // The player cache outlives a single test, so it is dropped before booting and again after
    // teardown. Otherwise one test's cash and cars would show up in the next.
    void SetUp() override {
        EngineTest::SetUp();
        Player::ForgetCache();
        Boot();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
    }
    void Boot() {
        Content::RegisterAll();
        Localization::Clear();
        // Only the two texts these tests need are loaded. "Max" is compared in the label rows
        // below.
        Localization::LoadTable(Json::parse(R"({"English": {"Max": "Max", "RequiresLevel0": "Requires level {0}"}})"));
        Localization::SetLanguage("English");
        GameObject::Create("Debug")->AddComponent<MnDebug>();
        MnPlayer::ins();
        Frames(1);
        // Replaces the handles of any earlier boot, so after Restart the garage member points at
        // the new screen.
        garage = Content::BuildGarage({.openGarage = true});
        Frames(2);
        Click("btn_Menu_Garage");
    }
    // A kill and a new start over the same data folder: nothing in memory survives.
    void Restart() {
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Boot();
    }
    static void Click(const std::string& name) {
        // A missing button is reported by name but does not stop the test. The frame that follows
        // lets the click take effect before the caller looks at anything.
        EXPECT_TRUE(UI::EventSystem::ClickByName(name)) << name;
        Frames(1);
    }
    static MnPlayer& Wallet() { return *MnPlayer::ins(); }
    static AssetBaseM* Part(uint8_t type, uint8_t id) {
        // The cast gives null when the entry is of another type, so callers that need a part
        // assert on it first.
        return dynamic_cast<AssetBaseM*>(MnAssets::ins()->dbParts->GetByID(type, id));
    }
    static AssetBaseM* Paint(uint8_t id) { return dynamic_cast<AssetBaseM*>(MnAssets::ins()->dbColors->GetByID(id)); }
    // Looks at the object's own switch, not its parents', and counts an empty reference as hidden.
    static bool Shown(const Engine::Ref<GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(GarageTest, BuyPaintUpgradeAndNitroSurviveARestart) {
    Wallet().playerSave.cash = 100000;
    // Puts the starting cash into storage too, so the purchases are taken from the same sum that a
    // restart would read.
    Wallet().playerSave.Save(false);
    auto* body = dynamic_cast<AssetBody*>(Part(0, 1));
    ASSERT_TRUE(body && body->price > 0);
    auto* paint = Paint(5);
    ASSERT_TRUE(paint && paint->price > 0);

    Click("btn_Garage_Body");
    Click("Garage/ButtonBody_1");
    EXPECT_TRUE(Shown(garage.ui->buyButton));
    Click("btn_Garage_Buy");
    Click("btn_Garage_Color");
    Click("Garage/ButtonColor_5");
    Click("btn_Garage_Buy");
    Click("btn_Garage_Upgrade");
    Click("btn_Upgrade_Speed");
    // Priced at level 0, before the purchase below raises the level to 0.5.
    int upgradePrice = ButtonUpgrade::Price(body->perfInfos[0].value, 0);
    Click("btn_Garage_Up");
    Click("btn_Upgrade_Nitro");
    Click("btn_Garage_Up");
    // One nitro purchase adds a quarter tank, hence 0.25 here and the same figure in curNos after
    // the restart.
    int spent = body->price + paint->price + upgradePrice + NosButton::PriceFor(0.25f);
    EXPECT_EQ(Wallet().playerSave.cash, 100000 - spent);

    Restart();
    EXPECT_EQ(Wallet().playerSave.cash, 100000 - spent);
    EXPECT_EQ(Wallet().playerSave.lastCar, 1);
    // Fetched anew, because the restart reset the runtime. The body and paint pointers from before
    // it are not used again.
    auto* car = MnAssets::ins()->currentCarSave();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->id, 1);
    EXPECT_TRUE(car->owned);
    EXPECT_EQ(car->curColor, 5);
    EXPECT_TRUE(ArrayEx::Get(car->colors, 5));
    // One upgrade step is worth 0.5.
    EXPECT_FLOAT_EQ(ArrayEx::Get(car->upgrades, 0), 0.5f);
    EXPECT_FLOAT_EQ(car->curNos, 0.25f);
}

// What a tap on each kind of item offers and whether it becomes the saved car.
TEST_F(GarageTest, ItemRowsOfferBuyOrSelectAndOnlyUsableItemsSave) {
    // The values index menus and items below, so the three orders have to match.
    enum Kind { Body, Colour, Wheel };
    struct Row {
        const char* what;
        Kind kind;
        int index;
        int maxLevel;
        bool buy;    // the price and Buy are offered
        bool saves;  // the tap makes it the saved car
    } rows[] = {
        {"priced body", Body, 2, 0, true, false},
        {"gift body not reached", Body, 5, 0, false, false},
        {"gift body reached", Body, 5, 9, false, true},
        {"free body", Body, 0, 0, false, true},
        {"priced colour", Colour, 8, 0, true, false},
        {"free colour", Colour, 1, 0, false, true},
        {"priced wheel", Wheel, 3, 0, true, false},
        {"free wheel", Wheel, 0, 0, false, true},
    };
    const char* menus[] = {"btn_Garage_Body", "btn_Garage_Color", "btn_Garage_Wheel"};
    const char* items[] = {"Garage/ButtonBody_", "Garage/ButtonColor_", "Garage/ButtonWheel_"};
    for (auto& row : rows) {
        // Set before the menu opens, so the row's level is in place when its items are shown and
        // tapped.
        Wallet().levelSave.maxLevel = row.maxLevel;
        Click(menus[row.kind]);
        // A copy, not a pointer, since the tap may change the save or switch to another car. It is
        // taken after the menu click, so only the item tap lies between before and after.
        AssetCarSave before = *MnAssets::ins()->currentCarSave();
        Click(items[row.kind] + std::to_string(row.index));
        EXPECT_EQ(Shown(garage.ui->buyButton), row.buy) << row.what;
        EXPECT_EQ(Shown(garage.ui->coinPriceObj), row.buy) << row.what;
        EXPECT_TRUE(garage.ui->selectButton->gameObject()->activeSelf()) << row.what;
        // True for one row only: body 5 while its level has not been reached.
        EXPECT_EQ(Shown(garage.ui->giftLabelObj), row.index == 5 && row.kind == Body && !row.saves) << row.what;
        const AssetCarSave& temp = MnAssets::ins()->tempCarSave;
        int previewed = row.kind == Body ? temp.id : row.kind == Colour ? temp.curColor : temp.curWheel;
        // The preview follows every tap, whether or not the item may be used.
        EXPECT_EQ(previewed, row.index) << row.what;
        AssetCarSave after = *MnAssets::ins()->currentCarSave();
        int saved = row.kind == Body ? after.id : row.kind == Colour ? after.curColor : after.curWheel;
        int was = row.kind == Body ? before.id : row.kind == Colour ? before.curColor : before.curWheel;
        // For "priced colour" the preview shows 8 while the saved colour stays what it was. For
        // "free colour" both become 1.
        EXPECT_EQ(saved, row.saves ? row.index : was) << row.what;
    }
    // An unpaid paint goes when another sub-menu opens.
    Click("btn_Garage_Color");
    Click("Garage/ButtonColor_8");
    EXPECT_EQ(MnAssets::ins()->tempCarSave.curColor, 8);
    Click("btn_Garage_Body");
    // The "free colour" row left 1 saved, so the preview has to fall back from 8 to 1.
    EXPECT_EQ(MnAssets::ins()->tempCarSave.curColor, MnAssets::ins()->currentCarSave()->curColor);
}

TEST_F(GarageTest, PriceAndLabelRows) {
    EXPECT_EQ(ButtonUpgrade::Price(0.39f, 0), 7799);  // single precision, as the shop has always charged
    struct Up {
        float level;
        // The label names the level the next step leads to: at 0.5 it offers 1. At 1.5 there is no
        // further step, so it reads Max.
        const char* label;
    } ups[] = {{0, "%+0.5"}, {0.5f, "%+1"}, {1.0f, "%+1.5"}, {1.5f, "Max"}};
    for (auto& u : ups) EXPECT_EQ(ButtonUpgrade::Label(u.level), u.label) << u.level;
    struct Nos {
        float tank;
        int price;
    } tanks[] = {{0, 1875}, {0.5f, 1875}, {0.8f, 1500}, {0.76f, 1801}};
    // A fill is a quarter tank or whatever room is left. At 0.8 only 0.2 fits, which costs 1500,
    // or 7500 for a whole tank. At 0.76 the plain product is 1800 but 1801 is expected, so that
    // row pins the rounding too.
    for (auto& n : tanks) EXPECT_EQ(NosButton::PriceFor(NosButton::FillFor(n.tank)), n.price) << n.tank;

    // Bars never pass full: the speed label stops at 300 km/h.
    auto& temp = MnAssets::ins()->tempCarSave;
    // Written straight into the preview, past the buttons, so the panel shows it only once Set is
    // called.
    temp.curNos = 0.5f;
    for (uint8_t id : {3, 4}) {
        temp.id = id;
        temp.upgrades = std::vector<float>{1.5f, 0, 0};
        garage.ui->powersPanel->Set();
        // The full 1.5 of upgrades adds 0.15 to the bar. A base of 0.8 would give 0.95, which is
        // 285 Km/h.
        float fill = std::min(1.0f, dynamic_cast<AssetBody*>(Part(0, id))->perfInfos[0].value + 0.15f);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.0f Km/h", double(fill * 300));
        EXPECT_EQ(garage.ui->powersPanel->labels[0]->text(), expected) << int(id);
    }
    // The catalogue's fastest body passes full with its upgrades.
    EXPECT_GT(dynamic_cast<AssetBody*>(Part(0, 4))->perfInfos[0].value + 0.15f, 1.0f);
    // Body 4 came last in the loop, so the panel still shows it.
    EXPECT_EQ(garage.ui->powersPanel->labels[0]->text(), "300 Km/h");
    EXPECT_EQ(garage.ui->powersPanel->labelNos->text(), "50.0");
}

TEST_F(GarageTest, WithoutTheCashNothingChanges) {
    Wallet().playerSave.cash = 100;
    Click("btn_Garage_Body");
    Click("Garage/ButtonBody_3");
    Click("btn_Garage_Buy");
    EXPECT_EQ(Wallet().playerSave.cash, 100);
    EXPECT_EQ(MnAssets::ins()->currentCarSave()->id, 0);
    // The refused body stays in the preview with its offer open, although the saved car is still
    // 0.
    EXPECT_TRUE(Shown(garage.ui->buyButton));
}

} // namespace
