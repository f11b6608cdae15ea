// Offline mode: every single-player race runs through a local room of one.
#include "RoomsFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace RoomsTest;

namespace {

struct CountingObserver : StreamObserver {
    int calls = 0;
    void OnSerializeView(ViewStream& s) override {
        ++calls;
        // A value is written so that the view would have something to send if it were ever
        // serialized.
        float v = 1;
        s.Serialize(v);
    }
};

// Records whether the client still claimed to be in the room when it said it left.
struct LeaveWatcher : RoomsListener {
    // Must be set before the watcher is registered, since the callback uses it unchecked.
    RoomsClient* client = nullptr;
    // Starts as true, so the test also fails if the callback never comes.
    bool inRoomWhenLeft = true;
    void OnLeftRoom() override { inRoomWhenLeft = client->InRoom(); }
};

} // namespace

TEST(RoomsOffline, ALocalRoomOfOneRunsBufferedCallsAtOnceAndOthersReachesNobody) {
    Player p(1);
    ASSERT_FALSE(p.client.IsConnected());
    ASSERT_TRUE(p.client.SetOfflineMode(true));
    EXPECT_TRUE(p.client.IsConnected());
    EXPECT_TRUE(p.client.IsConnectedAndReady());
    EXPECT_FALSE(p.client.InRoom());

    p.JoinOrCreate("Highway_Day", 1);
    // At once, without a Service call.
    EXPECT_EQ(p.recorder.events, (std::vector<std::string>{"created", "joined"}));
    EXPECT_TRUE(p.client.InRoom());
    EXPECT_EQ(p.client.LocalActorNumber(), 1);
    EXPECT_TRUE(p.client.IsMasterClient());
    EXPECT_EQ(p.client.RoomPlayerCount(), 1);
    EXPECT_EQ(p.client.Room().customProperties.at("roomID"), "Highway_Day");

    p.scene.Rpc("rTest", CallTarget::All, true, {int32_t{1}});
    p.scene.Rpc("rTest", CallTarget::AllViaServer, true, {int32_t{2}});
    p.scene.Rpc("rTest", CallTarget::Others, true, {int32_t{3}});
    p.scene.Rpc("rTest", CallTarget::AllViaServer, false, {int32_t{4}});
    // Call 3 went to Others, and the only actor is the sender, so it runs nowhere. Calls 2 and 4
    // ask for the server's route, yet run locally and in the order they were sent.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"rTest 1 from 1", "rTest 2 from 1", "rTest 4 from 1"}));

    EXPECT_FALSE(p.client.CreateRoom({})) << "already in a room";
    EXPECT_TRUE(p.client.CloseRoom());
    // The local copy of the room changes at once too, with no Service call in between.
    EXPECT_FALSE(p.client.Room().open);
}

TEST(RoomsOffline, NothingStreamsAndLeavingIsReportedAfterTheRoomIsGone) {
    Player p(1);
    p.client.SetOfflineMode(true);
    p.client.JoinRandomRoom({}, 1);
    NetworkView avatar;
    CountingObserver observer;
    avatar.Observe(&observer);
    p.client.Views().Register(avatar, 1001);
    // Four sleeps of 25 ms lie between the first and the last Service, so they are at least 100 ms
    // apart: one full interval at the default serialization rate of 10 a second.
    for (int i = 0; i < 5; ++i) {
        p.client.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_EQ(observer.calls, 0);

    LeaveWatcher watcher;
    watcher.client = &p.client;
    p.client.AddListener(&watcher);
    p.client.LeaveRoom();
    EXPECT_TRUE(p.recorder.Saw("left"));
    // A listener told of the leave must already see the client outside the room, so that it can
    // act on that state, for instance by joining another.
    EXPECT_FALSE(watcher.inRoomWhenLeft);
    EXPECT_EQ(p.client.LocalActorNumber(), -1);
    p.client.LeaveRoom();  // harmless
    // The second leave found no room and must not report again.
    EXPECT_EQ(std::count(p.recorder.events.begin(), p.recorder.events.end(), "left"), 1);
    // The watcher is declared after the player and so is destroyed first; it has to be taken off
    // the list before that.
    p.client.RemoveListener(&watcher);
}

TEST(RoomsOffline, SwitchesOnlyWhileDisconnectedAndDisconnectEndsIt) {
    Player p(1);  // nothing listens on port 1
    p.client.ConnectUsingSettings("v1");
    // The mode is refused while an attempt is under way, even though IsConnected would still be
    // false.
    EXPECT_FALSE(p.client.SetOfflineMode(true)) << "still connecting";
    p.client.Disconnect();
    // In the same frame as the disconnect.
    EXPECT_TRUE(p.client.SetOfflineMode(true));
    EXPECT_FALSE(p.client.ConnectUsingSettings("v1")) << "offline mode does not connect";
    p.client.JoinRandomRoom({}, 1);
    // Drops what the first disconnect and the join recorded, so the next comparison sees only the
    // events of the second disconnect.
    p.recorder.events.clear();
    p.client.Disconnect();
    // Disconnecting inside a room reports the leave first, the same order as when a real
    // connection is lost.
    EXPECT_EQ(p.recorder.events, (std::vector<std::string>{"left", "disconnected"}));
    EXPECT_FALSE(p.client.OfflineMode());
    EXPECT_FALSE(p.client.IsConnected());
}

TEST(RoomsOffline, CallsOutsideARoomAreDroppedWithALogLine) {
    Engine::LogCapture log;
    Player p(1);
    // The first call is made while disconnected, the second in offline mode but before any room.
    // Both take the same path: false is returned, nothing runs locally, and one line is logged.
    EXPECT_FALSE(p.scene.Rpc("rTest", CallTarget::All, true, {int32_t{1}}));
    p.client.SetOfflineMode(true);
    EXPECT_FALSE(p.scene.Rpc("rTest", CallTarget::All, false, {int32_t{2}}));
    EXPECT_TRUE(p.calls.empty());
    EXPECT_EQ(log.Count("call rTest dropped: not in a room"), 2u);
}

TEST(RoomsOffline, CallsForUnknownViewsOrMethodsAreDropped) {
    Engine::LogCapture log;
    Player p(1);
    p.client.SetOfflineMode(true);
    p.client.JoinRandomRoom({}, 1);
    // No view was registered as 99, so the lookup of the view fails. The next call finds the scene
    // view, which is number 7, but no handler of that name.
    p.client.Call(99, "rTest", CallTarget::All, false, {});
    p.scene.Rpc("rMissing", CallTarget::All, false);
    EXPECT_TRUE(log.Contains("unknown view 99"));
    EXPECT_TRUE(log.Contains("view 7 has no call rMissing"));
    // Both kinds of drop go into the same counter.
    EXPECT_EQ(p.client.Statistics().callsDropped, 2u);
}

TEST(RoomsConnection, AFailedConnectReportsDisconnectedAndDoesNotRetry) {
    Player p(1);
    RoomsSettings s = p.client.Settings();
    // Short enough for the attempt to fail well inside the two seconds waited below.
    s.connectTimeoutMs = 150;
    p.client.SetSettings(s);
    // True means only that the attempt has begun; its failure arrives later as an event.
    ASSERT_TRUE(p.client.ConnectUsingSettings("v1"));
    EXPECT_FALSE(p.client.IsConnected());
    ASSERT_TRUE(PumpUntil({&p.client}, [&] { return p.recorder.Saw("disconnected"); }, 2.0));
    // 0.3 seconds is twice the connect timeout, so a second attempt would have time to fail and
    // add another "disconnected" to the list.
    PumpUntil({&p.client}, [] { return false; }, 0.3);
    EXPECT_EQ(p.recorder.events, std::vector<std::string>{"disconnected"});
    EXPECT_FALSE(p.client.IsConnected());
    EXPECT_FALSE(p.client.JoinRandomRoom({}, 2)) << "not connected and ready";
}

TEST(RoomsConnection, RatesAreReadBack) {
    RoomsClient c;
    EXPECT_EQ(c.SendRate(), 20);
    EXPECT_EQ(c.SerializationRate(), 10);
    c.SetSendRate(30);
    // Zero is raised to 1 instead of being stored.
    c.SetSerializationRate(0);
    EXPECT_EQ(c.SendRate(), 30);
    EXPECT_EQ(c.SerializationRate(), 1) << "at least once a second";
}

TEST(RoomsConnection, SettingsComeFromTheGamesFileAndBadValuesKeepDefaults) {
    std::string error;
    auto game = RoomsSettings::LoadFile(std::string(ROADVEX_ASSETS_DIR) + "/Rooms/settings.json", error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(game->appId, "roadvex");
    EXPECT_EQ(game->sendRate, 20);
    EXPECT_EQ(game->serializationRate, 10);

    std::string path = ::testing::TempDir() + "rooms_settings.json";
    auto write = [&](const char* text) { FILE* f = fopen(path.c_str(), "w"); fputs(text, f); fclose(f); };
    // The port is above 65535 and the rate is a string, while the address is well formed. Each
    // field is judged by itself: the bad ones fall back to their defaults and the good one is
    // still taken.
    write(R"({"port": 70000, "sendRate": "fast", "serverAddress": "10.0.0.2"})");
    auto odd = RoomsSettings::LoadFile(path, error);
    ASSERT_TRUE(odd);
    // Compared with a default-constructed object, so the test need not change when the default
    // port does.
    EXPECT_EQ(odd->port, RoomsSettings{}.port);
    EXPECT_EQ(odd->sendRate, 20);
    EXPECT_EQ(odd->serverAddress, "10.0.0.2");
    // Text that does not parse at all is different from bad values: no settings come back and the
    // error is filled in.
    write("{not json");
    EXPECT_FALSE(RoomsSettings::LoadFile(path, error));
    EXPECT_FALSE(error.empty());
}
