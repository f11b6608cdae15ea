#pragma once
// The real game from its start scene on a fresh data folder, in English, driven by --input lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/Player.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

namespace RoadvexTest {

class GameBootTest : public EngineTest {
protected:
    TempDataFolder dir;
    std::string oldLang;

    void SetUp() override {
        EngineTest::SetUp();
        if (const char* l = std::getenv("LANG")) oldLang = l;
        ::setenv("LANG", "en_US.UTF-8", 1);
        Game::Player::ForgetCache();
        Engine::Localization::LoadDefault();
    }
    void TearDown() override {
        Engine::InputScript::Stop();
        EngineTest::TearDown();
        Game::Player::ForgetCache();
        Engine::Localization::SetLanguage("English");
        ::setenv("LANG", oldLang.c_str(), 1);
    }
    // Plays `text` as an --input file (times are engine times), then runs until `until`.
    static void Script(const std::string& text, float until) {
        std::vector<Engine::InputScript::Line> lines;
        std::string error;
        ASSERT_TRUE(Engine::InputScript::Parse(text, "test", lines, error)) << error;
        Engine::InputScript::Play(std::move(lines));
        Seconds(until - Engine::Time::unscaledTime());
    }
    // A first start up to the menu: the terms, then the first menu's daily bonus popup.
    static void BootToMenu() {
        Engine::PlayerPrefs::Reload();
        Content::RegisterAll();
        ASSERT_TRUE(Engine::SceneManager::LoadScene(Content::kStart));
        Script("1.6 click ContinueButton\n4.5 click PopupAccept\n", 5);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu");
    }
};

} // namespace RoadvexTest
