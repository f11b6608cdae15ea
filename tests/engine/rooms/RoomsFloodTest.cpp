// The rooms server against hostile peers on loopback: floods of handshakes and
// of silent connections, cache fillers, joiners that stop reading, and damaged
// datagrams, while real players keep playing.
#include "RoomsFixture.h"

#include "engine/core/Log.h"
#include "engine/rooms/EnetTransport.h"
#include "engine/rooms/HostilePeers.h"

#include <gtest/gtest.h>

using namespace RoomsTest;

namespace {

// The limits as a public server has them, with short time-outs; the test's own
// players come from 127.0.0.1, the hostile peers from addresses of their own.
ServerSettings PublicServer() {
    ServerSettings s;
    s.policy = TestPolicy();
    s.handshakeTimeoutMs = 300;
    s.helloTimeoutMs = 300;
    return s;
}

bool WaitFor(const std::function<bool()>& done, double seconds = 3.0) { return PumpUntil({}, done, seconds); }

// A player below the client library that stops reading once it is in a room.
class Sleeper {
public:
    explicit Sleeper(uint16_t port) { peer_ = transport_.Connect("127.0.0.1", port, kChannelCount); }
    bool JoinAndStopReading() {
        if (!Until(MessageKind::Welcome, [&] { transport_.Send(peer_, kReliableChannel, Encode(HelloMsg{kProtocolVersion, "roadvex", "v1"}), true); }))
            return false;
        return Until(MessageKind::RoomJoined, [&] { transport_.Send(peer_, kReliableChannel, Encode(JoinRandomMsg{{}, 2}), true); });
    }

private:
    // Sends once connected, then services until `kind` arrives.
    template <class F>
    bool Until(MessageKind kind, const F& send) {
        bool sent = false;
        return WaitFor([&] {
            std::vector<TransportEvent> events;
            transport_.Service(events, 1);
            if (!sent && transport_.IsPeerConnected(peer_)) {
                send();
                transport_.Flush();
                sent = true;
            }
            for (auto& e : events)
                if (!e.data.empty() && e.data[0] == static_cast<uint8_t>(kind)) return true;
            return false;
        });
    }
    EnetTransport transport_;
    uint32_t peer_ = 0;
};

std::vector<uint8_t> Payload(size_t n) { return std::vector<uint8_t>(n, 0x42); }

} // namespace

TEST(RoomsFlood, HalfOpenHandshakesAreHeldToAnAddressShareAndTimeOut) {
    auto settings = PublicServer();
    settings.countersLogIntervalMs = 50;
    Engine::LogCapture log;
    ServerThread server(settings);
    HalfOpenFlood flood("127.0.1.1", server.Port());
    ASSERT_TRUE(flood.Burst(500));
    ASSERT_TRUE(WaitFor([&] { return server.Server().Counters().connectsRefused == 500 - settings.maxConnectingPerAddress; }))
        << server.Server().CountersLine();
    Player newcomer(server.Port());
    ASSERT_TRUE(Connect({&newcomer}, 1.0));
    ASSERT_TRUE(WaitFor([&] { return server.Server().Counters().connectsTimedOut == settings.maxConnectingPerAddress; }));
    EXPECT_NE(server.Server().CountersLine().find("connects: 492 refused, 8 timed out"), std::string::npos)
        << server.Server().CountersLine();
    EXPECT_TRUE(WaitFor([&] { return log.Contains("connects: 492 refused, 8 timed out"); })) << "the periodic line";
    // The slots are free again: the next burst gets its share once more.
    ASSERT_TRUE(flood.Burst(20));
    EXPECT_TRUE(WaitFor([&] { return server.Server().Counters().connectsRefused == 492 + 12; }));
}

TEST(RoomsFlood, SilentConnectionsAreCappedPerAddressAndDroppedWithoutAHello) {
    auto settings = PublicServer();
    settings.maxPeersPerAddress = 5;
    ServerThread server(settings);
    SilentFlood flood("127.0.2.1", server.Port(), 20);
    size_t most = 0;
    ASSERT_TRUE(WaitFor([&] {
        flood.Pump();
        most = std::max(most, flood.Connected());
        return server.Server().Counters().silentCutOff >= 10;
    }, 5)) << server.Server().CountersLine();
    EXPECT_LE(most, 5u);
    EXPECT_GT(server.Server().Counters().connectsRefused, 0u);
    // A player that says hello stays, well past the hello time-out.
    Player player(server.Port());
    ASSERT_TRUE(Connect({&player}, 1.0));
    PumpUntil({&player.client}, [&] { flood.Pump(); return false; }, 0.8);
    EXPECT_TRUE(player.client.IsConnectedAndReady());
}

TEST(RoomsFlood, AJoinerThatStopsReadingIsCutOffAndTheRoomPlaysOn) {
    auto settings = ServerThread::WithTestPolicy();
    settings.maxQueuedBytesPerPeer = 64 * 1024;
    ServerThread server(settings);
    Player host(server.Port());
    ASSERT_TRUE(Connect({&host}));
    host.client.CreateRoom({});
    ASSERT_TRUE(PumpUntil({&host.client}, [&] { return host.client.InRoom(); }));
    Sleeper sleeper(server.Port());
    ASSERT_TRUE(sleeper.JoinAndStopReading());
    ASSERT_TRUE(PumpUntil({&host.client}, [&] { return host.client.RoomPlayerCount() == 2; }));

    int sent = 0;
    ASSERT_TRUE(PumpUntil({&host.client}, [&] {
        if (sent < 200) host.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{sent++}, Payload(2000)});
        return host.recorder.Saw("player left 2");
    }, 5)) << server.Server().CountersLine();
    EXPECT_EQ(server.Server().Counters().slowCutOff, 1u);
    EXPECT_LT(sent, 200) << "cut off well before everything was sent";
    EXPECT_TRUE(host.client.IsConnectedAndReady());
}

TEST(RoomsFlood, BufferedCallsPastTheServersBoundAreRefusedAndFreedWithTheRoom) {
    auto settings = ServerThread::WithTestPolicy();
    settings.maxCachedBytes = 16 * 1024;
    ServerThread server(settings);
    Player host(server.Port()), guest(server.Port());
    ASSERT_TRUE(Meet(host, guest));
    for (int i = 0; i < 40; ++i) host.scene.Rpc("rTest", CallTarget::Others, true, {int32_t{i}, Payload(1000)});
    ASSERT_TRUE(PumpUntil({&host.client, &guest.client}, [&] {
        auto c = server.Server().Counters();
        return guest.calls.size() + c.cacheRefused == 40;
    })) << server.Server().CountersLine();
    auto c = server.Server().Counters();
    EXPECT_GT(c.cacheRefused, 0u);
    EXPECT_LE(c.cachedBytes, settings.maxCachedBytes);
    EXPECT_GT(c.cachedBytes, settings.maxCachedBytes - 1100);
    EXPECT_EQ(guest.calls.front(), "rTest 0 from 1");

    guest.client.LeaveRoom();
    host.client.LeaveRoom();
    ASSERT_TRUE(PumpUntil({&host.client, &guest.client}, [&] { return server.Server().Counters().roomsOpen == 0; }));
    EXPECT_EQ(server.Server().Counters().cachedBytes, 0u);
}

TEST(RoomsFlood, ANewcomerIsFedALargeCacheInOrderBeforeLiveCalls) {
    ServerThread server;
    Player host(server.Port()), late(server.Port());
    ASSERT_TRUE(Connect({&host, &late}));
    auto both = std::vector<RoomsClient*>{&host.client, &late.client};
    host.client.CreateRoom({});
    ASSERT_TRUE(PumpUntil(both, [&] { return host.client.InRoom(); }));
    // 200 KB of buffered calls: many passes' worth for one peer.
    for (int i = 0; i < 200; ++i) host.scene.Rpc("rTest", CallTarget::Others, true, {int32_t{i}, Payload(1000)});
    ASSERT_TRUE(PumpUntil(both, [&] { return server.Server().Counters().cachedBytes >= 200 * 1000; }));
    late.client.JoinRandomRoom({}, 2);
    ASSERT_TRUE(PumpUntil(both, [&] { return host.recorder.Saw("entered 2"); }));
    host.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{999}});
    ASSERT_TRUE(PumpUntil(both, [&] { return late.calls.size() == 201; })) << late.calls.size();
    for (int i = 0; i < 200; ++i) ASSERT_EQ(late.calls[i], "rTest " + std::to_string(i) + " from 1");
    EXPECT_EQ(late.calls.back(), "rTest 999 from 1");
}

TEST(RoomsFlood, DamagedCopiesOfAPlayersDatagramsAreDroppedByTheChecksum) {
    ServerThread server;
    LinkConditions flips;
    flips.corrupt = 1.0;  // every datagram, both ways, is followed by a damaged copy
    Player a(server.Port()), b(server.Port(), "v1", flips);
    ASSERT_TRUE(Meet(a, b));
    auto both = std::vector<RoomsClient*>{&a.client, &b.client};
    for (int i = 0; i < 30; ++i) {
        a.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{i}});
        b.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{i}});
        PumpUntil(both, [] { return false; }, 0.01);
    }
    ASSERT_TRUE(PumpUntil(both, [&] { return a.calls.size() == 30 && b.calls.size() == 30; }))
        << a.calls.size() << " " << b.calls.size();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(b.calls[i], "rTest " + std::to_string(i) + " from 1");
    EXPECT_TRUE(a.client.IsConnectedAndReady() && b.client.IsConnectedAndReady());
    EXPECT_EQ(server.Server().Counters().dropped, 0u);
    EXPECT_EQ(b.client.Statistics().badPackets, 0u);
}
