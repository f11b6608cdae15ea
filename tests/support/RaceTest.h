#pragma once
// A race test: its own data folder, and no race or cached player record left for the next test.
#include "engine/core/Runtime.h"
#include "game/core/Player.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

namespace RoadvexTest {

class RaceTest : public EngineTest {
protected:
    TempDataFolder dir;
    void TearDown() override {
        Engine::Runtime::Reset();
        Game::Player::ForgetCache();
        EngineTest::TearDown();
    }
};

} // namespace RoadvexTest
