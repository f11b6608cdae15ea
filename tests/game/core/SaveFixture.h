#pragma once
// A fresh data folder and no cached player record, as on a first start.
#include "game/core/Player.h"
#include "support/TempDataFolder.h"
#include "utilities/core/Data.h"

#include <gtest/gtest.h>

namespace RoadvexTest {

class SaveTest : public ::testing::Test {
protected:
    TempDataFolder dir;
    void SetUp() override { Game::Player::ForgetCache(); }
    void TearDown() override {
        Game::Player::ForgetCache();
        Game::Player::cloudSaves = nullptr;
    }
    // As a restart: everything in memory is dropped and read again from disk.
    static void Restart() {
        Game::Player::ForgetCache();
        Engine::PlayerPrefs::Reload();
    }
};

} // namespace RoadvexTest
