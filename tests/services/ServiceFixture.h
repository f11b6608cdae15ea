#pragma once
// A fresh runtime, data folder and player record, the settings asset with logging on, and the
// local stand-ins made afresh for each test.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdk/Services.h"
#include "game/core/Player.h"
#include "services/SettingsManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/core/ScratchAssets.h"

namespace RoadvexTest {

class ServiceTest : public EngineTest {
protected:
    TempDataFolder dir;
    ScratchAssets assets{kDebugLogOn};
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Sdk::Services::Reset();
        Game::Player::ForgetCache();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Sdk::Services::Reset();
        Game::Player::ForgetCache();
        Game::Player::cloudSaves = nullptr;
        Engine::Debug::SetEnabled(true);
    }
};

} // namespace RoadvexTest
