/*
 * Checks how settings are loaded from the resources folder and how the library log obeys them. The
 * first log call creates the settings manager if there is none, and the manager reads the
 * settings. A test with its own settings must therefore set up ScratchAssets before the first log
 * call or the first use of ins().
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneQuery.h"
#include "support/EngineFixture.h"
#include "utilities/core/ScratchAssets.h"
#include "utilities/core/Log.h"
#include "utilities/core/Settings.h"
#include "utilities/core/SettingsManagerBase.h"

using namespace Engine;
using Utilities::SettingsManagerBase;
using RoadvexTest::ScratchAssets;


class SettingsAndLog : public RoadvexTest::EngineTest {};

TEST_F(SettingsAndLog, ShippedAssetLoadsWithTheGameSettings) {
    auto* manager = SettingsManagerBase::ins();
    ASSERT_NE(manager, nullptr);
    // The cast succeeds only if the loader built the game's own settings type and not just the
    // base class.
    auto* settings = dynamic_cast<Utilities::Settings*>(manager->settingsAsset.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->DebugLog) << "shipped on while the game is in development";
    EXPECT_EQ(settings->urlMarket, "market://details?id=com.varnu.roadvex");
    EXPECT_TRUE(settings->LoadingFade);
    EXPECT_FALSE(settings->internetCheckUrl.empty());
    EXPECT_EQ(manager->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SettingsAndLog, FirstLogCallCreatesTheManagerAndWritesUnchangedWhenOn) {
    ScratchAssets assets(R"({"DebugLog": true, "LoadingScreen": "Loading"})");
    LogCapture cap;
    EXPECT_TRUE(SettingsManagerBase::IsNull());
    Utilities::Log::Normal("plain line");
    Utilities::Log::Error("bad thing");
    EXPECT_FALSE(SettingsManagerBase::IsNull());
    EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"plain line", "bad thing"}));
}

TEST_F(SettingsAndLog, LogIsSilentWhenOffMissingBrokenOrQuitting) {
    // A null json leaves the scratch folder without a settings file, while the broken text does
    // write one.
    struct Case {
        const char* json;
        const char* what;
    } cases[] = {
        {R"({"DebugLog": false})", "switched off"},
        {nullptr, "no asset"},
        {"{not json", "broken asset"},
        {R"({"DebugLog": "yes"})", "wrong type keeps the default"},
    };
    for (auto& c : cases) {
        // Drops the manager made under the previous case, so the next log call reads the new
        // settings.
        Runtime::Reset();
        ScratchAssets assets(c.json);
        LogCapture cap;
        Utilities::Log::Normal("should not show");
        Utilities::Log::Error("should not show");
        EXPECT_EQ(cap.Count("should not show"), 0u) << c.what;
    }
    Runtime::Reset();
    ScratchAssets on(R"({"DebugLog": true})");
    // The log is on and the manager exists, so silence after the quit can't be blamed on the
    // settings.
    SettingsManagerBase::ins();
    Application::Quit();
    Runtime::Step();
    LogCapture cap;
    Utilities::Log::Normal("after quit");
    EXPECT_EQ(cap.Count("after quit"), 0u);
}
