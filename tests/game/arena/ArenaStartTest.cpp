// How a race reaches the rooms service when it starts: the link's settings before the first
// connect, and room news flowing again once the race scene has loaded.
#include "content/Content.h"
#include "content/race/RaceScene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnPhoton.h"
#include "game/core/Player.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using Engine::Rooms::RoomsClient;

namespace {

class ArenaStart : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    void TearDown() override {
        Engine::Runtime::Reset();
        Game::Player::ForgetCache();
        EngineTest::TearDown();
    }
};

TEST_F(ArenaStart, AnArenaChosenBeforeTheManagerStartsConnectsWithTheSettingsAndTheCommandLine) {
    Game::MnPhoton::overrides.port = 9;  // nothing answers: only where it goes matters here
    auto* photon = Game::MnPhoton::ins();
    // The race starter picks the arena in the frame the manager is made, before its start.
    photon->SetMaxPlayer(2);
    auto& client = RoomsClient::Main();
    EXPECT_EQ(client.Settings().port, 9);
    EXPECT_EQ(client.Settings().appId, "roadvex");  // from assets/Rooms/settings.json
    EXPECT_FLOAT_EQ(photon->updateInterval, 0.05f);
    EXPECT_FLOAT_EQ(photon->updateIntervalOnSerialize, 0.1f);
    Frames(1);  // its start does not connect a second time
    EXPECT_EQ(client.Settings().port, 9);
    photon->SetMaxPlayer(1);
}

TEST_F(ArenaStart, RoomNewsFlowsAgainOnceTheRaceSceneHasLoaded) {
    Game::Player::ForgetCache();
    Engine::PlayerPrefs::Reload();
    Content::RegisterAll();
    Content::StartRace({"HighwayDay", "Career", 0});
    // The loader holds the news over the load; the race scene's arrival lets it through.
    bool held = false;
    for (int i = 0; i < 600 && !(Game::MnArena::Find() && Game::MnArena::Find()->isStarted); ++i) {
        Frames(1);
        held = held || !RoomsClient::Main().IsMessageQueueRunning();
    }
    ASSERT_TRUE(Game::MnArena::Find() && Game::MnArena::Find()->isStarted);
    EXPECT_TRUE(held);
    EXPECT_TRUE(RoomsClient::Main().IsMessageQueueRunning());
}

} // namespace
