// A single-player race goes through the same room path as the arena: an offline room of one.
#include "tests/game/arena/ArenaFixture.h"

#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/arena/MnRoom.h"
#include "game/core/BackButton.h"
#include "game/core/MnTime.h"
#include "game/race/RaceHooks.h"

#include <gtest/gtest.h>

using namespace ArenaTest;
using Engine::Rooms::RoomsClient;

// The listener is added between building the scene and its first frame, because the join, the lock
// and the spawn all run inside that frame and the start follows on the next.
TEST_F(OfflineArena, JoinsLocksAndSpawnsInOrderWithoutASocket) {
    Engine::LogCapture log;
    StartRace();
    int syncStarts = 0;
    objects.room->OnSyncStart.AddListener([&] { ++syncStarts; });
    Frames(1);
    std::string missing;
    // InOrder looks for a subsequence: other lines may stand between these, but two of them
    // swapped would fail.
    EXPECT_TRUE(InOrder(log.Lines(),
                        {"JoinOrCreateRoom", "OnCreatedRoom", "OnJoinedRoom", "TryLockRoom", "rLockRoom", "LockRoom",
                         "rSpawnMyAvatar: 1", "OnSpawnAvatar: 1", "vID: 1001", "oID: 1", "OnSpawnMyAvatar"},
                        &missing))
        << "missing " << missing;
    EXPECT_TRUE(RoomsClient::Main().OfflineMode());
    EXPECT_FLOAT_EQ(photon->updateInterval, 0.05f);
    EXPECT_FLOAT_EQ(photon->updateIntervalOnSerialize, 0.1f);
    EXPECT_FALSE(log.Contains("roomID: "));
    EXPECT_TRUE(photon->isLocked);
    // The start comes on the next frame, once.
    EXPECT_EQ(syncStarts, 0);
    Frames(1);
    EXPECT_EQ(syncStarts, 1);
    Frames(30);
    EXPECT_EQ(syncStarts, 1);

    // The menus' back button waits while the room is locked.
    ASSERT_TRUE(Game::BackButton::roomLocked);
    EXPECT_TRUE(Game::BackButton::roomLocked());

    auto* arena = objects.arena;
    ASSERT_TRUE(arena->myAvatar);
    // The list has two places even in a room of one, so its size does not tell how many cars there
    // are.
    EXPECT_EQ(arena->onlineAvatars.size(), 2u);
    EXPECT_EQ(arena->AvatarOf(1), arena->myAvatar.Get());
    EXPECT_TRUE(arena->myAvatar->isMine);
    EXPECT_TRUE(arena->myAvatar->enabled());
    // View ids go with the player number: 1001 for player 1 here, 2001 for player 2 in the online
    // tests.
    EXPECT_EQ(arena->myAvatar->photonView->ViewID(), 1001);
}

// The count reports 5, 4, 3, 2, 1, 0 and then -1, which makes seven values over six seconds. Eight
// seconds of frames leave room for the join and the start before it.
TEST_F(OfflineArena, CountsDownASecondApartThenStartsTheRoundAndHides) {
    StartRace();
    auto* arena = objects.arena;
    std::vector<std::pair<float, double>> counts;
    bool actionAtStart = false;
    // The test itself links the synchronised start to the countdown.
    objects.room->OnSyncStart.AddListener([&] { arena->RoundStarter(); });
    arena->OnStartCounterUpdate.AddListener([&](float v) { counts.push_back({v, Engine::Time::time()}); });
    // The flag is read inside the listener, because it has to be set already when the event goes
    // out.
    arena->OnRoundStarted.AddListener([&] { actionAtStart = arena->isAction; });
    Engine::LogCapture log;
    Seconds(8);
    ASSERT_EQ(counts.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(counts[i].first, 5.0f - i);
        if (i > 0) EXPECT_NEAR(counts[i].second - counts[i - 1].second, 1.0, 0.02);
    }
    EXPECT_FLOAT_EQ(counts[6].first, -1.0f);
    EXPECT_NEAR(counts[6].second - counts[5].second, 1.0, 0.02);
    EXPECT_TRUE(actionAtStart);
    EXPECT_TRUE(arena->isStarted);
    EXPECT_TRUE(log.Contains("OnStartCounterUpdate: 5.0"));
    EXPECT_EQ(log.Count("OnRoundStarted!"), 1u);
}

TEST_F(OfflineArena, EndsOnceAndLeavesTheRoom) {
    StartRace();
    // The first frame joins and spawns the car, the second brings the start.
    Frames(2);
    auto* arena = objects.arena;
    int ended = 0;
    bool result = true;
    arena->OnRoundEnded.AddListener([&](bool won) {
        ++ended;
        result = won;
    });
    Engine::LogCapture log;
    // The first report settles the round. The opposite report and the direct call after it must
    // neither fire the event again nor change the result.
    arena->myAvatar->Win(false);
    arena->myAvatar->Win(true);
    arena->RoundEnded(true);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains("isWinner: False"));
    EXPECT_FALSE(RoomsClient::Main().InRoom());
    EXPECT_FALSE(photon->isLocked);
    EXPECT_FALSE(Game::BackButton::roomLocked());
    // An ended round never starts.
    arena->RoundStarter();
    arena->RoundStarted();
    // Seven seconds outlast the six-second count, so a countdown started by mistake would show.
    Seconds(7);
    EXPECT_FALSE(arena->isStarted);
    EXPECT_FALSE(arena->isAction);
}

// A crash takes a life first and then looks at what is left: 1 becomes 0 and offers to continue, 0
// becomes -1 and loses. Without a result screen nothing is touched, not even the lives.
TEST_F(OfflineArena, ACrashLosesWithoutLivesAndOtherwiseOffersToContinue) {
    struct Row {
        const char* what;
        bool resultScreen;
        int lives;
        bool lost, continued, paused;
        int livesAfter;
    };
    const Row rows[] = {
        {"no result screen", false, 1, false, false, false, 1},
        {"no lives left", true, 0, true, false, true, -1},
        {"a life left", true, 1, false, true, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A finished round stays finished, so each row gets a fresh runtime, managers and arena.
        // The race callbacks are set after that, once the scene is up.
        Engine::Runtime::Reset();
        SetUp();
        StartRace();
        Frames(2);
        int lives = row.lives;
        bool continued = false;
        Game::MnClient::race.resultScreen = [&] { return row.resultScreen; };
        Game::MnClient::race.remainingLife = [&] { return lives; };
        Game::MnClient::race.setRemainingLife = [&](int v) { lives = v; };
        Game::MnClient::race.setContinueWindow = [&] { continued = true; };
        // The car's crash handling reaches the rule through the race hooks.
        Game::RaceHooks::ins().clientCrash();
        Frames(1);
        EXPECT_EQ(objects.arena->isFinished, row.lost);
        EXPECT_EQ(objects.arena->isFinished && !objects.arena->isWinner, row.lost);
        EXPECT_EQ(continued, row.continued);
        EXPECT_EQ(Game::MnTime::isPaused, row.paused);
        EXPECT_EQ(lives, row.livesAfter);
        // The pause is static state and would otherwise carry over into the next row.
        Game::MnTime::SetPause(false, false);
    }
}
