// The arena against a rooms server on loopback: the game's managers on the game's client, and
// a scripted second player on a client of its own.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Time.h"
#include "engine/rooms/CallPolicy.h"
#include "engine/rooms/NetworkView.h"
#include "engine/rooms/RoomsServer.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/arena/MnRoom.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace ArenaTest;
using namespace Engine::Rooms;

namespace {

// Serves both as the registered scene name and as the roomID that joiners filter on, so the peer
// finds the game's room by it.
constexpr const char* kScene = "ArenaRace";
constexpr double kFrame = 1.0 / 60.0;

// Adds a scripted opponent to the loopback fixture. It listens on the same view ids as the game's
// room and client managers and writes down the calls it hears, so a test can check what reached
// the other side.
class OnlineArena : public LoopbackArena {
protected:
    OnlineArena() : LoopbackArena(900, kScene) {}
    void SetUp() override {
        LoopbackArena::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        peer.Views().Register(peerRoom, Game::kViewRoom);
        peer.Views().Register(peerClient, Game::kViewClient);
        for (const char* m : {"rLockRoom", "rSyncStart"})
            peerRoom.OnCall(m, [this, m](const RemoteCall& c) { peerCalls.push_back(std::string(m) + " from " + std::to_string(c.sender)); });
        peerClient.OnCall("rSpawnMyAvatar", [this](const RemoteCall& c) {
            // A missing or mistyped argument is recorded as -1, which matches no expected call.
            peerCalls.push_back("rSpawnMyAvatar " + std::to_string(c.Arg<int32_t>(0).value_or(-1)));
        });
    }

    // The network alone, no game frame: the clock the game measures by stands still.
    bool Settle(const std::function<bool()>& done) {
        // The limit runs on the real clock, because the virtual one does not move in this loop.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            RoomsClient::Main().Service();
            peer.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Needs the game's room to exist already, since a random join does not create one. It waits
    // for both views of the join: the peer being inside and the game's client counting two
    // players.
    bool PeerJoins() {
        if (!PeerConnects()) return false;
        peer.JoinRandomRoom({{"roomID", kScene}}, 2);
        return Pump([this] { return peer.InRoom() && RoomsClient::Main().RoomPlayerCount() == 2; });
    }
    bool StartRace() {
        Engine::SceneManager::LoadScene(kScene);
        return Pump([] { return RoomsClient::Main().InRoom(); });
    }
    // Both in the room, locked, and the peer's car spawned here.
    bool LockedWithBothCars() {
        // The order matters: the game creates the room, the peer fills it, and the lock follows
        // from the room being full. Only then is the peer's car announced, as player 2.
        if (!StartRace() || !PeerJoins() || !Pump([&] { return photon->isLocked; })) return false;
        peerClient.Rpc("rSpawnMyAvatar", CallTarget::All, true, {int32_t{2}});
        return Pump([&] { return objects.arena->AvatarOf(2) != nullptr; });
    }
    // Compares the whole text, sender or argument included, so "rLockRoom from 2" does not count
    // as "rLockRoom from 1".
    bool Saw(const std::string& call) const { return std::find(peerCalls.begin(), peerCalls.end(), call) != peerCalls.end(); }

    NetworkView peerRoom, peerClient, peerCar;
    std::vector<std::string> peerCalls;
};

TEST_F(OnlineArena, TwoPlayersLockOnceAndStartASecondLaterOnBoth) {
    Engine::LogCapture log;
    ASSERT_TRUE(StartRace());
    EXPECT_TRUE(log.Contains("OnCreatedRoom"));
    EXPECT_TRUE(log.Contains(std::string("roomID: ") + kScene));
    // -1 marks an event that has not happened yet; the waits below test for zero or more.
    double lockedAt = -1, startedAt = -1;
    objects.room->OnLockRoom.AddListener([&] { lockedAt = Engine::Time::unscaledTime(); });
    objects.room->OnSyncStart.AddListener([&] { startedAt = Engine::Time::unscaledTime(); });
    ASSERT_TRUE(PeerJoins());
    // Game frames only until the start has surely left (the second, a frame to resume in, a
    // send tick); its round trip then gets wall time with the game clock held, so a slow
    // machine cannot stretch the second that is measured.
    double sent = 1.0 + kFrame + Game::MnPhoton::SendInterval() + kFrame;
    ASSERT_TRUE(Pump([&] { return lockedAt >= 0 && Engine::Time::unscaledTime() >= lockedAt + sent; }));
    ASSERT_TRUE(Settle([&] { return startedAt >= 0 && Saw("rSyncStart from 1"); }));
    EXPECT_EQ(log.Count("rLockRoom"), 1u);
    EXPECT_NEAR(startedAt - lockedAt, 1.0, 0.1);
    EXPECT_TRUE(Saw("rLockRoom from 1"));
    EXPECT_TRUE(Saw("rSpawnMyAvatar 1"));
    // The peer locks too (a second lock changes nothing) and announces its car.
    peerRoom.Rpc("rLockRoom", CallTarget::All, true);
    peerClient.Rpc("rSpawnMyAvatar", CallTarget::All, true, {int32_t{2}});
    ASSERT_TRUE(Pump([&] { return objects.arena->AvatarOf(2) != nullptr; }));
    // Gives a wrongly repeated lock two more frames to reach the log before it is counted again.
    Frames(2);
    EXPECT_EQ(log.Count("rLockRoom"), 1u);
    EXPECT_TRUE(log.Contains("vID: 2001"));
    EXPECT_TRUE(log.Contains("playerDegree: 180"));
    auto* copy = objects.arena->AvatarOf(2);
    EXPECT_FALSE(copy->isMine);
    // The opponent's car is present here but its avatar component stays off; only the player's own
    // avatar runs.
    EXPECT_FALSE(copy->enabled());
    EXPECT_TRUE(objects.arena->myAvatar->isMine);
    // The lock also closes the room to further joiners.
    EXPECT_FALSE(RoomsClient::Main().Room().open);
}

TEST_F(OnlineArena, AloneForTheWaitThenAJoinerLocksAtOnce) {
    Engine::LogCapture log;
    ASSERT_TRUE(StartRace());
    // Half a second more than the ten-second wait, so the count has run down to zero with nobody
    // else in the room.
    PumpSeconds(10.5f);
    EXPECT_TRUE(log.Contains("STILL WAITING FOR 2!"));
    EXPECT_EQ(objects.room->timer, 0.0f);
    EXPECT_FALSE(photon->isLocked);
    ASSERT_TRUE(PeerJoins());
    // Sixty frames are about one second, far less than another full wait, so this passes only if
    // the join itself triggers the lock.
    EXPECT_TRUE(Pump([&] { return photon->isLocked; }, 60));
}

TEST_F(OnlineArena, CancelStopsTheCountAndShowsTheWaitTime) {
    ASSERT_TRUE(StartRace());
    // The count drops to 9 as soon as waiting starts and then loses one each second: 8, 7 and 6
    // after three seconds.
    PumpSeconds(3.2f);
    EXPECT_FLOAT_EQ(objects.room->timer, 6.0f);
    objects.room->CancelWaiting();
    EXPECT_FLOAT_EQ(objects.room->timer, 10.0f);
    EXPECT_FALSE(photon->isWaiting);
    // Two seconds would take two steps off a count that was still running.
    PumpSeconds(2);
    EXPECT_FLOAT_EQ(objects.room->timer, 10.0f);
    // Waiting again starts a new count from the top.
    objects.room->CheckWaiting();
    EXPECT_FLOAT_EQ(objects.room->timer, 9.0f);
}

TEST_F(OnlineArena, TheOtherCarsResultDecidesTheRound) {
    ASSERT_TRUE(LockedWithBothCars());
    // 2001 is the view of player 2's car, so a call sent on it reaches the game's copy of that
    // car.
    peer.Views().Register(peerCar, 2001);
    // The loser reports false: the game's player wins.
    peerCar.Rpc("rWin", CallTarget::AllViaServer, true, {false});
    ASSERT_TRUE(Pump([&] { return objects.arena->isFinished; }));
    EXPECT_TRUE(objects.arena->isWinner);
    // The order lists player numbers, first place first.
    EXPECT_EQ(Game::MnArena::finishOrder, (std::vector<int>{1, 2}));
    EXPECT_FALSE(RoomsClient::Main().InRoom());
}

// Both cars claim the win, and the calls go through the server, which puts them in one order for
// everybody. The first result to arrive ends the round and the later one changes nothing.
TEST_F(OnlineArena, TwoWinsMomentsApartSettleOnTheOneTheServerSawFirst) {
    ASSERT_TRUE(LockedWithBothCars());
    peer.Views().Register(peerCar, 2001);
    NetworkView peerCopyOfMine;
    // The peer also needs a view for the game's car, or it would have no handler for that car's
    // result.
    peer.Views().Register(peerCopyOfMine, 1001);
    std::vector<int> peerSawWins;
    for (NetworkView* v : {&peerCar, &peerCopyOfMine})
        v->OnCall("rWin", [&](const RemoteCall& c) { peerSawWins.push_back(c.sender); });
    objects.arena->myAvatar->Win(true);
    Frames(3);  // sent at the next send tick
    // Real time for the first win to reach the server before the peer sends its own; without it
    // the order would be a race.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peerCar.Rpc("rWin", CallTarget::AllViaServer, true, {true});
    // Waiting for both calls on the peer's side makes the check of which came first meaningful.
    ASSERT_TRUE(Pump([&] { return objects.arena->isFinished && peerSawWins.size() == 2; }));
    // Both sides take the game's player's win, which reached the server first.
    EXPECT_TRUE(objects.arena->isWinner);
    EXPECT_EQ(peerSawWins.front(), 1);
}

// Each extra client differs from the game in one respect. The first asks for the right scene with
// another version, the second has the right version and asks for another scene, so each failure
// has a single cause.
TEST_F(OnlineArena, OtherVersionsAndOtherScenesNeverMeet) {
    ASSERT_TRUE(StartRace());
    RoomsClient other, otherScene;
    for (RoomsClient* c : {&other, &otherScene}) {
        c->SetSettings(peer.Settings());
        c->SetSendRate(100);
    }
    other.ConnectUsingSettings("rx2_099");
    otherScene.ConnectUsingSettings("rx2_100");
    auto pumpAll = [&](const std::function<bool()>& done) {
        // Pump services only the game's client and the peer, so the two extra clients are serviced
        // inside the condition.
        return Pump([&] {
            other.Service();
            otherScene.Service();
            return done();
        });
    };
    ASSERT_TRUE(pumpAll([&] { return other.IsConnectedAndReady() && otherScene.IsConnectedAndReady(); }));
    bool failed[2] = {false, false};
    struct Fail : RoomsListener {
        bool* flag;
        explicit Fail(bool* f) : flag(f) {}
        void OnJoinRandomFailed(const std::string&) override { *flag = true; }
    } f0(&failed[0]), f1(&failed[1]);
    other.AddListener(&f0);
    otherScene.AddListener(&f1);
    other.JoinRandomRoom({{"roomID", kScene}}, 2);
    otherScene.JoinRandomRoom({{"roomID", "HighwayNight"}}, 2);
    ASSERT_TRUE(pumpAll([&] { return failed[0] && failed[1]; }));
    EXPECT_EQ(RoomsClient::Main().RoomPlayerCount(), 1);
    // The listeners are declared after the clients and so are destroyed first; the clients
    // disconnect while both still exist.
    other.Disconnect();
    otherScene.Disconnect();
}

TEST_F(OnlineArena, TheOpponentLeavingAfterTheLockWinsItAndTakesItsCar) {
    ASSERT_TRUE(LockedWithBothCars());
    peer.LeaveRoom();
    ASSERT_TRUE(Pump([&] { return objects.arena->isFinished; }));
    // The car's removal is checked a frame after the result.
    Frames(1);
    EXPECT_TRUE(objects.arena->isWinner);
    EXPECT_EQ(objects.arena->AvatarOf(2), nullptr);
    // The one who left still finishes, behind.
    EXPECT_EQ(Game::MnArena::finishOrder, (std::vector<int>{1, 2}));
}

TEST_F(OnlineArena, OwnPauseLosesTheRound) {
    ASSERT_TRUE(StartRace());
    ASSERT_TRUE(PeerJoins());
    // The lock comes first, so that the pause falls into a round with an opponent who can win it.
    ASSERT_TRUE(Pump([&] { return photon->isLocked; }));
    Engine::Runtime::SetApplicationPaused(true);
    ASSERT_TRUE(Pump([&] { return objects.arena->isFinished; }));
    EXPECT_FALSE(objects.arena->isWinner);
    // Out of the room by then, the game still knows its own place: last.
    EXPECT_EQ(Game::MnArena::finishOrder, (std::vector<int>{2, 1}));
    Engine::Runtime::SetApplicationPaused(false);
}

// With the queue held, the confirmation of the leave cannot be handled until the next scene is up.
// It then arrives while a new arena exists, which must not take it as the end of its own round.
TEST_F(OnlineArena, ALeaveConfirmedInTheNextRaceEndsOnlyTheRoundThatJoinedThatRoom) {
    ASSERT_TRUE(StartRace());
    auto& client = RoomsClient::Main();
    // The loader holds the queue while the next race scene loads.
    client.SetMessageQueueRunning(false);
    objects.arena->LeaveArena();
    Engine::SceneManager::LoadScene(kScene);
    Frames(2);
    // Loading the scene runs BuildRace again, which replaces the objects, so this is the new arena
    // and not the one that was left.
    Game::MnArena* next = objects.arena;
    // Lets the server's answer arrive in real time while the queue is still held.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Frames(6);
    client.SetMessageQueueRunning(true);
    // Capturing starts only now, so the OnLeftRoom line proves that the confirmation was handled
    // after the new scene had loaded.
    Engine::LogCapture log;
    ASSERT_TRUE(Pump([&] { return client.InRoom(); }));
    EXPECT_TRUE(log.Contains("OnLeftRoom"));
    EXPECT_FALSE(next->isFinished);
    EXPECT_FALSE(log.Contains("OnRoundEnded!"));
}

TEST_F(OnlineArena, PickingTheArenaTwiceConnectsOnce) {
    Engine::LogCapture log;
    // The fixture is already online with the default size of two, so asking for two again must
    // leave the connection alone.
    photon->SetMaxPlayer(2);
    photon->SetMaxPlayer(2);
    Frames(3);
    EXPECT_EQ(log.Count("Connect"), 0u);
    EXPECT_TRUE(RoomsClient::Main().IsConnectedAndReady());
}

TEST_F(OnlineArena, AJoinAskedBeforeTheConnectionIsMadeOnceConnected) {
    // A size of one switches to the offline mode, and going back to two starts a new connection
    // that is still under way when the race loads.
    photon->SetMaxPlayer(1);
    photon->SetMaxPlayer(2);  // connecting again
    Engine::LogCapture log;
    // StartRace waits until the client is in a room, so it succeeds only if the early join was
    // kept and made later.
    ASSERT_TRUE(StartRace());
    EXPECT_TRUE(log.Contains("Not Connected!"));
    EXPECT_TRUE(log.Contains("OnConnectedToMasterOnline"));
    EXPECT_EQ(RoomsClient::Main().RoomName().empty(), false);
}

TEST_F(OnlineArena, AKeptJoinIsDroppedWhenThePlayerLeavesTheArena) {
    photon->SetMaxPlayer(1);
    photon->SetMaxPlayer(2);
    Engine::SceneManager::LoadScene(kScene);
    // A single frame is enough for the arena to ask for its join, but the connection is not ready
    // yet, so the request is kept.
    Frames(1);
    ASSERT_TRUE(photon->HasPendingJoin());
    objects.arena->LeaveArena();
    EXPECT_FALSE(photon->HasPendingJoin());
    // Leaving drops the join, not the connection, which still completes.
    EXPECT_TRUE(Pump([] { return RoomsClient::Main().IsConnectedAndReady(); }));
    // Ten connected frames give a join that was kept by mistake the chance to go out.
    Frames(10);
    EXPECT_FALSE(RoomsClient::Main().InRoom());
}

} // namespace
