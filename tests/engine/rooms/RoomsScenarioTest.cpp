// Clients against a real rooms server on loopback.
#include "RoomsFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace RoomsTest;

namespace {

// The pointers are borrowed, so the players must outlive the list. Its order is the order of the
// arguments.
std::vector<RoomsClient*> Clients(std::initializer_list<Player*> players) {
    std::vector<RoomsClient*> out;
    for (auto* p : players) out.push_back(&p->client);
    return out;
}

// The count must match exactly, so waiting for 2 also fails if a third player slips in.
bool InRoomWith(Player& p, int count) { return p.client.InRoom() && p.client.RoomPlayerCount() == count; }

} // namespace

TEST(RoomsScenario, PlayersOfTheSameVersionAndRaceMeetAndNoOneElseJoins) {
    ServerThread server;
    Player first(server.Port()), second(server.Port());
    Player otherVersion(server.Port(), "v2"), otherRace(server.Port());
    ASSERT_TRUE(Connect({&first, &second, &otherVersion, &otherRace}));
    EXPECT_TRUE(first.recorder.Saw("connected"));
    // All four clients go into each pump, because a client handles its messages only when it is
    // serviced.
    auto all = Clients({&first, &second, &otherVersion, &otherRace});

    first.JoinOrCreate("Highway_Day");
    ASSERT_TRUE(PumpUntil(all, [&] { return first.client.InRoom(); }));
    // This is the full path of JoinOrCreate: the random join finds nothing, the failure triggers a
    // create, and the creator then joins its own room.
    EXPECT_EQ(first.recorder.events, (std::vector<std::string>{"connected", "join failed", "created", "joined"}));
    EXPECT_EQ(first.client.LocalActorNumber(), 1);
    EXPECT_TRUE(first.client.IsMasterClient());

    // The two decoys get their rooms before the second player looks, so that player has three
    // rooms to choose from and only one that fits.
    otherVersion.JoinOrCreate("Highway_Day");
    otherRace.JoinOrCreate("Highway_Night");
    ASSERT_TRUE(PumpUntil(all, [&] { return otherVersion.client.InRoom() && otherRace.client.InRoom(); }));
    second.JoinOrCreate("Highway_Day");
    ASSERT_TRUE(PumpUntil(all, [&] { return InRoomWith(first, 2) && InRoomWith(second, 2); }));

    // No "join failed" and no "created": the first random join found the room.
    EXPECT_EQ(second.recorder.events, (std::vector<std::string>{"connected", "joined"}));
    EXPECT_EQ(second.client.LocalActorNumber(), 2);
    EXPECT_FALSE(second.client.IsMasterClient());
    EXPECT_EQ(second.client.MasterActorNumber(), 1);
    EXPECT_EQ(second.client.RoomName(), first.client.RoomName());
    EXPECT_TRUE(first.recorder.Saw("entered 2"));
    EXPECT_EQ(otherVersion.client.RoomPlayerCount(), 1);
    EXPECT_EQ(otherRace.client.RoomPlayerCount(), 1);
    // The version separates rooms even when the race is the same; the race separates them when the
    // version is the same.
    EXPECT_NE(otherVersion.client.RoomName(), first.client.RoomName());
    EXPECT_NE(otherRace.client.RoomName(), first.client.RoomName());
}

// A random join takes only open, visible, not-full rooms of the same size.
struct JoinFilterCase {
    // Printed on failure and, with its punctuation replaced, used as the test's name, so it must
    // be unique among the cases.
    const char* what;
    RoomOptions room;
    // Closes the room through the master's call after it exists, as opposed to creating it closed.
    bool closeAfterCreate;
    // Zero asks for any size: a join with 0 finds a room for 3, a join with 2 does not.
    uint8_t joinSize;
    bool joins;
};

// Keeps test names short in the runner's listing.
void PrintTo(const JoinFilterCase& c, std::ostream* os) { *os << c.what; }

class RoomsJoinFilter : public ::testing::TestWithParam<JoinFilterCase> {};

TEST_P(RoomsJoinFilter, RandomJoinSeesOnlyJoinableRooms) {
    const auto& c = GetParam();
    ServerThread server;
    Player host(server.Port()), joiner(server.Port());
    ASSERT_TRUE(Connect({&host, &joiner}));
    auto both = Clients({&host, &joiner});
    // The parameter is const and shared, so the property is added to a copy. Both sides use the
    // same roomID, which leaves the room's other settings to decide the outcome.
    RoomOptions room = c.room;
    room.customProperties = {{"roomID", "Road"}};
    host.client.CreateRoom(room);
    ASSERT_TRUE(PumpUntil(both, [&] { return host.client.InRoom(); }));
    if (c.closeAfterCreate) {
        // The close and the join travel on two connections: let the close land first.
        auto before = server.Server().Counters().messagesIn;
        host.client.CloseRoom();
        ASSERT_TRUE(PumpUntil(both, [&] { return server.Server().Counters().messagesIn > before; }));
    }
    joiner.client.JoinRandomRoom({{"roomID", "Road"}}, c.joinSize);
    // Either outcome ends the wait, so a case that expects failure does not have to run into the
    // timeout.
    ASSERT_TRUE(PumpUntil(both, [&] { return joiner.client.InRoom() || joiner.recorder.Saw("join failed"); }));
    EXPECT_EQ(joiner.client.InRoom(), c.joins) << c.what;
}

// Each failing case has one reason to fail. In "full" the room holds one player and the joiner
// asks for size 1, so the size matches and only the taken seat can turn it down.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomsJoinFilter, ::testing::Values(
    JoinFilterCase{"open room", {2, true, true, true, {}, {}}, false, 2, true},
    JoinFilterCase{"any size asked", {3, true, true, true, {}, {}}, false, 0, true},
    JoinFilterCase{"other size", {3, true, true, true, {}, {}}, false, 2, false},
    JoinFilterCase{"invisible", {2, false, true, true, {}, {}}, false, 2, false},
    JoinFilterCase{"closed", {2, true, false, true, {}, {}}, false, 2, false},
    JoinFilterCase{"closed by the master", {2, true, true, true, {}, {}}, true, 2, false},
    JoinFilterCase{"full", {1, true, true, true, {}, {}}, false, 1, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest wants names without spaces, so "other size" becomes "other_size". The cast
        // matters because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(RoomsScenario, RandomJoinTakesTheOldestRoomAndActorNumbersReuseTheLowestFree) {
    ServerThread server;
    Player a(server.Port()), b(server.Port()), c(server.Port()), d(server.Port());
    ASSERT_TRUE(Connect({&a, &b, &c, &d}));
    auto all = Clients({&a, &b, &c, &d});
    RoomOptions older;
    older.maxPlayers = 3;
    older.customProperties = {{"roomID", "Road"}, {"lane", "1"}};
    RoomOptions newer = older;
    // The lane keeps the two rooms apart. Creates with equal properties meet in one room, as a
    // later test shows, and then there would be no older and newer room to compare.
    newer.customProperties["lane"] = "2";
    a.client.CreateRoom(older);
    // Waiting here before the second create fixes which room is the older one.
    ASSERT_TRUE(PumpUntil(all, [&] { return a.client.InRoom(); }));
    b.client.CreateRoom(newer);
    ASSERT_TRUE(PumpUntil(all, [&] { return b.client.InRoom(); }));
    ASSERT_NE(a.client.RoomName(), b.client.RoomName());

    // The filter names only roomID, so both lanes match and age decides.
    c.client.JoinRandomRoom({{"roomID", "Road"}}, 3);
    ASSERT_TRUE(PumpUntil(all, [&] { return c.client.InRoom(); }));
    EXPECT_EQ(c.client.RoomName(), a.client.RoomName());
    EXPECT_EQ(c.client.LocalActorNumber(), 2);

    // The one who joined and left must not push the next player up a number.
    c.client.LeaveRoom();
    // The server must have handled the leave before the next join, or number 2 would still be
    // taken and the newcomer would get 3.
    ASSERT_TRUE(PumpUntil(all, [&] { return a.client.RoomPlayerCount() == 1; }));
    d.client.JoinRandomRoom({{"roomID", "Road"}}, 3);
    ASSERT_TRUE(PumpUntil(all, [&] { return d.client.InRoom(); }));
    // Number 1 is held by the creator and 2 was freed by the leaver, so 2 is the lowest free
    // number, not 3.
    EXPECT_EQ(d.client.LocalActorNumber(), 2);
    EXPECT_EQ(a.client.PlayerActors(), (std::vector<int>{1, 2}));
}

// The parameter is the room's cleanupCacheOnLeave option: true removes a leaver's buffered calls,
// false keeps them for later joiners.
class RoomsCache : public ::testing::TestWithParam<bool> {};

TEST_P(RoomsCache, LateJoinersGetBufferedCallsInOrderBeforeLiveOnesAndALeaversCacheFollowsTheRoom) {
    bool cleanup = GetParam();
    ServerThread server;
    Player a(server.Port()), b(server.Port()), late(server.Port());
    ASSERT_TRUE(Connect({&a, &b, &late}));
    auto all = Clients({&a, &b, &late});
    RoomOptions options;
    // All three players use size 3, since a random join by size finds only rooms of that size.
    options.maxPlayers = 3;
    options.cleanupCacheOnLeave = cleanup;
    a.client.CreateRoom(options);
    ASSERT_TRUE(PumpUntil(all, [&] { return a.client.InRoom(); }));
    b.client.JoinRandomRoom({}, 3);
    ASSERT_TRUE(PumpUntil(all, [&] { return InRoomWith(b, 2) && InRoomWith(a, 2); }));

    // One sender at a time, so the server's order is known.
    a.scene.Rpc("rTest", CallTarget::All, true, {int32_t{1}});
    ASSERT_TRUE(PumpUntil(all, [&] { return b.calls.size() == 1; }));
    b.scene.Rpc("rTest", CallTarget::Others, true, {int32_t{10}});
    // Two calls: its own number 1, which ran locally, and number 10 from the other player.
    ASSERT_TRUE(PumpUntil(all, [&] { return a.calls.size() == 2; }));
    a.scene.Rpc("rTest", CallTarget::AllViaServer, false, {int32_t{99}});  // live only
    a.scene.Rpc("rTest", CallTarget::AllViaServer, true, {int32_t{2}});
    // The sender of 10 chose Others and does not run it, so it ends with three calls (1, 99, 2)
    // while the other has four (1, 10, 99, 2).
    ASSERT_TRUE(PumpUntil(all, [&] { return b.calls.size() == 3 && a.calls.size() == 4; }));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"rTest 1 from 1", "rTest 99 from 1", "rTest 2 from 1"}));
    EXPECT_EQ(a.calls, (std::vector<std::string>{"rTest 1 from 1", "rTest 10 from 2", "rTest 99 from 1", "rTest 2 from 1"}));

    b.client.LeaveRoom();
    // The leave has to be complete before the late player joins, because it decides whether call
    // 10 is still in the cache.
    ASSERT_TRUE(PumpUntil(all, [&] { return a.client.RoomPlayerCount() == 1; }));
    late.client.JoinRandomRoom({}, 3);
    // Sent while the join may still be on its way, to test a live call racing with the replay.
    a.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{3}});
    ASSERT_TRUE(PumpUntil(all, [&] { return late.client.InRoom(); }));
    a.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{4}});
    // Call 4 is sent after the join is known to be complete and is the last one, so its arrival
    // means everything before it has been delivered.
    ASSERT_TRUE(PumpUntil(all, [&] { return !late.calls.empty() && late.calls.back() == "rTest 4 from 1"; }));
    std::vector<std::string> expected = {"rTest 1 from 1"};
    // Call 10 belongs to the player who left, so it is replayed only if the cache was kept, and
    // then in its original place between 1 and 2. Call 99 was not buffered and is never replayed.
    if (!cleanup) expected.push_back("rTest 10 from 2");
    expected.push_back("rTest 2 from 1");
    // 3 went out while the newcomer was joining: it arrives after the replay or not at all.
    if (late.calls.size() == expected.size() + 2) expected.push_back("rTest 3 from 1");
    expected.push_back("rTest 4 from 1");
    EXPECT_EQ(late.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomsCache, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CleanedOnLeave" : "KeptOnLeave"; });

TEST(RoomsScenario, ALeaverIsReportedToTheStayerAndTheMasterPassesOn) {
    ServerThread server;
    Player a(server.Port()), b(server.Port()), c(server.Port());
    ASSERT_TRUE(Connect({&a, &b, &c}));
    auto all = Clients({&a, &b, &c});
    RoomOptions options;
    options.maxPlayers = 3;
    a.client.CreateRoom(options);
    ASSERT_TRUE(PumpUntil(all, [&] { return a.client.InRoom(); }));
    b.client.JoinRandomRoom({}, 3);
    // The joins are made one after another so that the actor numbers are known: a is 1, b is 2, c
    // is 3.
    ASSERT_TRUE(PumpUntil(all, [&] { return InRoomWith(b, 2); }));
    c.client.JoinRandomRoom({}, 3);
    ASSERT_TRUE(PumpUntil(all, [&] { return InRoomWith(c, 3) && InRoomWith(b, 3); }));

    // Only what follows the leave is compared below.
    b.recorder.events.clear();
    a.client.LeaveRoom();
    // Checked before any pumping: the client leaves the room locally without waiting for the
    // server.
    EXPECT_FALSE(a.client.InRoom()) << "at once";
    ASSERT_TRUE(PumpUntil(all, [&] { return a.recorder.Saw("left") && InRoomWith(b, 2) && InRoomWith(c, 2); }));
    // The departure is reported before the new master, so a listener hears of the change when the
    // old master is already gone.
    EXPECT_EQ(b.recorder.events, (std::vector<std::string>{"player left 1", "master 2"}));
    EXPECT_TRUE(b.client.IsMasterClient());
    EXPECT_FALSE(c.client.IsMasterClient());
    EXPECT_EQ(c.client.MasterActorNumber(), 2);
    // The room is dropped at once and the wait pumps on afterwards, yet the listener hears of the
    // leave a single time.
    EXPECT_EQ(std::count(a.recorder.events.begin(), a.recorder.events.end(), "left"), 1);
    EXPECT_TRUE(a.client.IsConnectedAndReady()) << "still at the server, ready for the next room";
}

TEST(RoomsScenario, ADroppedConnectionInARoomReportsLeftThenDisconnected) {
    // Held by pointer so that the server can be ended in the middle of the test while the player
    // lives on.
    auto server = std::make_unique<ServerThread>();
    Player a(server->Port());
    ASSERT_TRUE(Connect({&a}));
    a.client.CreateRoom({});
    ASSERT_TRUE(PumpUntil({&a.client}, [&] { return a.client.InRoom(); }));
    server.reset();  // the server goes away and cuts every peer off
    ASSERT_TRUE(PumpUntil({&a.client}, [&] { return a.recorder.Saw("disconnected"); }));
    auto& e = a.recorder.events;
    // Only the last two events matter. The list is long enough for end() - 2, as connecting and
    // entering the room were recorded before them.
    EXPECT_EQ(std::vector<std::string>(e.end() - 2, e.end()), (std::vector<std::string>{"left", "disconnected"}));
    EXPECT_FALSE(a.client.InRoom());
    EXPECT_FALSE(a.client.IsConnected());
}

TEST(RoomsScenario, AHeldQueueDelaysEverythingButLosesNothing) {
    ServerThread server;
    Player a(server.Port()), b(server.Port());
    ASSERT_TRUE(Meet(a, b));
    auto both = Clients({&a, &b});

    b.client.SetMessageQueueRunning(false);  // a scene load starts
    EXPECT_FALSE(b.client.IsMessageQueueRunning());
    // Calls 2 and 4 are buffered and the others are not, so both kinds pass through the held
    // queue.
    for (int i = 1; i <= 5; ++i) a.scene.Rpc("rTest", CallTarget::Others, i % 2 == 0, {int32_t{i}});
    a.client.LeaveRoom();
    ASSERT_TRUE(PumpUntil(both, [&] { return a.recorder.Saw("left"); }));
    // Gives the calls and the departure time to reach the held client; without it the checks below
    // could pass simply because nothing had arrived.
    PumpUntil(both, [] { return false; }, 0.2);
    EXPECT_TRUE(b.calls.empty());
    EXPECT_EQ(b.client.RoomPlayerCount(), 2) << "the departure waits too";
    // Holding the queue must not stop the connection itself from being serviced, or a long scene
    // load would end in a time-out.
    EXPECT_TRUE(b.client.IsConnected());

    b.recorder.events.clear();
    b.client.SetMessageQueueRunning(true);
    // The change of master is the last message to come out, so everything queued before it has
    // been handled by then.
    ASSERT_TRUE(PumpUntil(both, [&] { return b.recorder.Saw("master 2"); }));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"rTest 1 from 1", "rTest 2 from 1", "rTest 3 from 1",
                                                 "rTest 4 from 1", "rTest 5 from 1"}));
    EXPECT_EQ(b.recorder.events, (std::vector<std::string>{"player left 1", "master 2"}));
}

TEST(RoomsScenario, TwoCreatesAtTheSameMomentEndInOneRoom) {
    ServerThread server;
    Player a(server.Port()), b(server.Port());
    ASSERT_TRUE(Connect({&a, &b}));
    auto both = Clients({&a, &b});
    // Both look, both find nothing, both create.
    a.JoinOrCreate("Highway_Day");
    b.JoinOrCreate("Highway_Day");
    ASSERT_TRUE(PumpUntil(both, [&] { return InRoomWith(a, 2) && InRoomWith(b, 2); }));
    EXPECT_EQ(a.client.RoomName(), b.client.RoomName());
    // Saw gives a bool, so the sum counts the creators. The player whose create came second is put
    // into the existing room and reports only a join.
    int created = a.recorder.Saw("created") + b.recorder.Saw("created");
    EXPECT_EQ(created, 1);
    // Different values mean exactly one master.
    EXPECT_NE(a.client.IsMasterClient(), b.client.IsMasterClient());
    // The players being together is not enough: this shows that no empty second room was left
    // open.
    EXPECT_EQ(server.Server().Counters().roomsOpen, 1u);

    // Straight creates meet the same way.
    Player c(server.Port()), d(server.Port());
    ASSERT_TRUE(Connect({&c, &d}));
    RoomOptions options;
    // Equal properties are what brings the two creates together; the room with another lane in the
    // earlier test stayed separate.
    options.customProperties = {{"roomID", "Desert_Night"}};
    c.client.CreateRoom(options);
    d.client.CreateRoom(options);
    ASSERT_TRUE(PumpUntil(Clients({&c, &d}), [&] { return InRoomWith(c, 2) && InRoomWith(d, 2); }));
    EXPECT_EQ(c.client.RoomName(), d.client.RoomName());
}

TEST(RoomsScenario, ALeaveBeforeTheJoinIsAnsweredCancelsIt) {
    ServerThread server;
    Player a(server.Port());
    ASSERT_TRUE(Connect({&a}));
    a.client.CreateRoom({});
    // Nothing is pumped in between, so the leave is requested before any answer to the create can
    // be handled.
    a.client.LeaveRoom();
    ASSERT_TRUE(PumpUntil({&a.client}, [&] {
        auto c = server.Server().Counters();
        // roomsOpen is also 0 before the create reaches the server, so roomsCreated has to be
        // checked with it to know that the room came and went.
        return c.roomsCreated == 1 && c.roomsOpen == 0;
    }));
    // Leaves time for a late answer to arrive and wrongly put the client into the room.
    PumpUntil({&a.client}, [] { return false; }, 0.1);
    EXPECT_FALSE(a.client.InRoom());
    EXPECT_FALSE(a.recorder.Saw("joined"));
    // The room was never entered as far as the listener knows, so there is no leave to report.
    EXPECT_FALSE(a.recorder.Saw("left"));
    EXPECT_TRUE(a.client.IsConnectedAndReady());
    EXPECT_EQ(server.Server().Counters().roomsOpen, 0u);
}

TEST(RoomsScenario, TheServerHoldsCallsToThePolicy) {
    Engine::LogCapture log;
    ServerThread server;
    Player master(server.Port()), guest(server.Port());
    ASSERT_TRUE(Meet(master, guest));
    auto both = Clients({&master, &guest});
    // Each client has its own object for each car; the shared number, 1001 or 2001, links the two.
    NetworkView masterCar, guestCar, masterCopy, guestCopy;  // actor 1 owns 1001, actor 2 owns 2001
    master.client.Views().Register(masterCar, 1001);
    master.client.Views().Register(guestCopy, 2001);
    guest.client.Views().Register(masterCopy, 1001);
    guest.client.Views().Register(guestCar, 2001);
    // Every view on both sides answers the restricted calls, so a call that does not show up was
    // stopped by the server and not for want of a handler.
    for (auto* v : {&masterCar, &guestCopy}) {
        master.Answer(*v, "rOwnerOnly");
        master.Answer(*v, "rMasterOnly");
    }
    for (auto* v : {&masterCopy, &guestCar}) {
        guest.Answer(*v, "rOwnerOnly");
        guest.Answer(*v, "rMasterOnly");
    }
    master.Answer(master.scene, "rMasterOnly");
    master.Answer(master.scene, "rUnlisted");
    guest.Answer(guest.scene, "rMasterOnly");
    guest.Answer(guest.scene, "rUnlisted");

    // Refused: the guest is not the master, nor the owner of 1001; nobody may send rUnlisted.
    guest.scene.Rpc("rMasterOnly", CallTarget::Others, false);
    guest.client.Call(1001, "rOwnerOnly", CallTarget::Others, false, {});
    // Being master does not help here: rOwnerOnly is for the owner of 2001, which is the guest.
    master.client.Call(2001, "rOwnerOnly", CallTarget::Others, false, {});
    master.scene.Rpc("rUnlisted", CallTarget::Others, false);
    // Allowed.
    master.scene.Rpc("rMasterOnly", CallTarget::Others, false);
    guestCar.Rpc("rOwnerOnly", CallTarget::Others, false);
    // Sent last by the master, so once the guest has it, the master's earlier calls have been
    // dealt with as well.
    master.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{5}});
    ASSERT_TRUE(PumpUntil(both, [&] { return !guest.calls.empty() && guest.calls.back() == "rTest 5 from 1"; }));
    PumpUntil(both, [&] { return !master.calls.empty(); }, 0.5);
    EXPECT_EQ(guest.calls, (std::vector<std::string>{"rMasterOnly from 1", "rTest 5 from 1"}));
    EXPECT_EQ(master.calls, (std::vector<std::string>{"rOwnerOnly from 2"}));
    // Two refused calls from the guest and two from the master.
    EXPECT_EQ(server.Server().Counters().refused, 4u);
    // Each refusal is reported back to its sender, which logs one line. Both clients run in this
    // process, so the capture sees all four.
    EXPECT_TRUE(PumpUntil(both, [&] { return log.Count("the server refused a request") == 4; }));
}

TEST(RoomsScenario, TheGamesPolicyLetsOnlyTheMasterStartTheRace) {
    ServerSettings settings;
    settings.policy = GamePolicy();
    ServerThread server(settings);
    Player master(server.Port()), guest(server.Port());
    ASSERT_TRUE(Meet(master, guest));
    auto both = Clients({&master, &guest});
    for (auto* p : {&master, &guest}) {
        p->Answer(p->scene, "rSyncStart");
        p->Answer(p->scene, "rLockRoom");
    }
    // With All the sender runs the call at once, which is why it comes first in the guest's list
    // as well.
    guest.scene.Rpc("rLockRoom", CallTarget::All, true);
    // AllViaServer runs nothing locally before the server answers, so a refused call leaves no
    // trace on the sender either.
    guest.scene.Rpc("rSyncStart", CallTarget::AllViaServer, true);  // refused
    // The guest's two calls arrive in order, so the master sees the lock first and its own start
    // call follows it in both lists.
    ASSERT_TRUE(PumpUntil(both, [&] { return master.calls.size() == 1; }));
    master.scene.Rpc("rSyncStart", CallTarget::AllViaServer, true);
    ASSERT_TRUE(PumpUntil(both, [&] { return guest.calls.size() == 2 && master.calls.size() == 2; }));
    EXPECT_EQ(guest.calls, (std::vector<std::string>{"rLockRoom from 2", "rSyncStart from 1"}));
    // A start call from actor 2 would show up here as an extra entry, since the whole list is
    // compared.
    EXPECT_EQ(master.calls, (std::vector<std::string>{"rLockRoom from 2", "rSyncStart from 1"}));
}

TEST(RoomsScenario, AnUnknownApplicationIsRefusedAtTheDoor) {
    ServerThread server;
    Player p(server.Port());
    // The settings are read as a copy, changed in one field and set again before connecting, so
    // the application id is the only difference from a player who gets in.
    RoomsSettings s = p.client.Settings();
    s.appId = "another-game";
    p.client.SetSettings(s);
    p.client.ConnectUsingSettings("v1");
    ASSERT_TRUE(PumpUntil({&p.client}, [&] { return p.recorder.Saw("disconnected"); }));
    // The refusal comes before the client is ever told that it is connected, so the listener hears
    // only of the disconnect.
    EXPECT_FALSE(p.recorder.Saw("connected"));
    EXPECT_FALSE(p.client.IsConnected());
}
