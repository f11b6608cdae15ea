/*
 * Takes the menu's own way into the garage, buys a body there and goes back, checking which
 * screens are showing at each stage. Unlike a script with fixed times, Play counts from the
 * current moment, so its calls can follow one another without working out a timeline.
 */
#include <cstdlib>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/MnUiMain.h"
#include "game/race/AssetBaseM.h"
#include "support/GameBootTest.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// The garage as a player reaches it: from the start scene into the menu, then its Garage button.
class MenuGarage : public RoadvexTest::GameBootTest {
protected:
    void SetUp() override {
        GameBootTest::SetUp();
        BootToMenu();
    }
    // Taps 0.4 s apart from now on, then a moment to settle.
    static void Play(std::vector<std::string> taps) {
        std::string text;
        float t = Time::unscaledTime();
        // From 5.0, two taps fall at 5.4 and 5.8, and the script runs on to 6.2.
        for (auto& tap : taps) text += std::to_string(t += 0.4f) + " click " + tap + "\n";
        Script(text, t + 0.4f);
    }
    // An object that cannot be found counts as off, just like a hidden one.
    static bool On(const char* name) {
        auto* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
};

TEST_F(MenuGarage, TheMenuGarageButtonOpensTheGarageWhichSellsAndGoesBack) {
    auto* wallet = MnPlayer::ins();
    wallet->playerSave.cash = 100000;
    auto* body = dynamic_cast<AssetBaseM*>(MnAssets::ins()->dbParts->GetByID(0, 1));
    // With a price of 0 the cash check below would pass without a sale.
    ASSERT_TRUE(body && body->price > 0);
    // Shows that the backdrop was on beforehand, so its absence in the garage means something.
    ASSERT_TRUE(On("Menu Backdrop"));

    Play({"btn_Main_Garage"});
    EXPECT_TRUE(On("Garage Screen"));
    EXPECT_FALSE(On("Menu Backdrop")) << "the screen-space backdrop would hide the preview car";
    EXPECT_FALSE(On("btn_Main_Garage"));

    // The order matters: the menu has to show the bodies, and one has to be picked, before there
    // is anything to buy.
    Play({"btn_Garage_Body", "Garage/ButtonBody_1", "btn_Garage_Buy"});
    EXPECT_EQ(wallet->playerSave.cash, 100000 - body->price);
    EXPECT_EQ(wallet->playerSave.lastCar, 1);
    ASSERT_NE(MnAssets::ins()->currentCarSave(), nullptr);
    EXPECT_TRUE(MnAssets::ins()->currentCarSave()->owned);

    Play({"BackButton"});
    EXPECT_FALSE(On("Garage Screen"));
    EXPECT_TRUE(On("Menu Backdrop"));
    // The way in is back as well, so the garage can be opened again.
    EXPECT_TRUE(On("btn_Main_Garage"));
}

} // namespace
