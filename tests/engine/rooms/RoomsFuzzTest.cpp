// Hostile peers speak to the server directly, below the client library.
#include "RoomsFixture.h"

#include "engine/rooms/EnetTransport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>

using namespace RoomsTest;

namespace {

// One raw connection to the server: sends whatever bytes it is given.
class RawPeer {
public:
    explicit RawPeer(uint16_t port) {
        // The server hands out no link to this peer until the handshake is done, so the
        // constructor keeps pumping until the Connected event and tests can send right after
        // building one.
        peer_ = transport_.Connect("127.0.0.1", port, kChannelCount);
        Wait([&] { return connected_; });
    }
    void Send(const Bytes& b, int channel = kReliableChannel) {
        transport_.Send(peer_, channel, b, true);
        transport_.Flush();
    }
    // Services until pred holds or a second passes; collects what arrives.
    bool Wait(const std::function<bool()>& pred, double seconds = 2.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            std::vector<TransportEvent> events;
            // Each round folds its events into the flags and the received list before pred is
            // tested, so a predicate may read any of them. Nothing updates them outside this loop.
            transport_.Service(events, 1);
            for (auto& e : events) {
                if (e.type == TransportEvent::Type::Connected) connected_ = true;
                if (e.type == TransportEvent::Type::Disconnected) disconnected_ = true;
                if (e.type == TransportEvent::Type::Received) received.push_back(std::move(e.data));
            }
            if (pred()) return true;
        }
        // One last test, so that a zero or just expired timeout still gives pred its answer.
        return pred();
    }
    bool Got(MessageKind kind) const {
        // Only the first byte, the message kind, is compared, and empty packets are passed over
        // before it is read. The list is never cleared here, so a message from an earlier Wait
        // still counts.
        for (auto& r : received)
            if (!r.empty() && r[0] == static_cast<uint8_t>(kind)) return true;
        return false;
    }
    bool Disconnected() const { return disconnected_; }
    std::vector<Bytes> received;

private:
    EnetTransport transport_;
    uint32_t peer_ = 0;
    bool connected_ = false, disconnected_ = false;
};

void Hello(RawPeer& p) {
    p.Send(Encode(HelloMsg{kProtocolVersion, "roadvex", "v1"}));
    // A failing ASSERT leaves only this function, which must return void for it to compile; the
    // calling test runs on.
    ASSERT_TRUE(p.Wait([&] { return p.Got(MessageKind::Welcome); }));
}

} // namespace

TEST(RoomsFuzz, TruncatedOversizedAndRandomPacketsLeaveOtherRoomsServed) {
    ServerThread server;
    Player a(server.Port()), b(server.Port());
    ASSERT_TRUE(Meet(a, b));

    // A peer in a room of its own sends every truncation of a well-formed call,
    // an oversized one, and messages meant for clients.
    RawPeer truncator(server.Port());
    Hello(truncator);
    truncator.Send(Encode(CreateRoomMsg{}));
    ASSERT_TRUE(truncator.Wait([&] { return truncator.Got(MessageKind::RoomJoined); }));
    Bytes call = Encode(SendCallMsg{CallTarget::All, true, 7, "rTest", {int32_t{1}, std::string("abc")}});
    // n goes from 0 to size - 1: the first packet is empty, the last lacks one byte, and the
    // complete call is never sent. That makes call.size() bad packets.
    for (size_t n = 0; n < call.size(); ++n) truncator.Send(Bytes(call.begin(), call.begin() + static_cast<long>(n)));
    Bytes big(kMaxPacketSize + 100, 0);
    // The kind byte is a valid one, so the packet is wrong in its size and zero body, not in its
    // kind.
    big[0] = static_cast<uint8_t>(MessageKind::SendCall);
    truncator.Send(big);
    truncator.Send(Encode(WelcomeMsg{}));
    // Random bytes from a peer that never said hello: it is cut off.
    RawPeer noise(server.Port());
    // The fixed seed makes every run send the same bytes, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 200 && !noise.Disconnected(); ++i) {
        // Lengths run from 0 to 299, so empty packets are part of the noise.
        Bytes junk(rng() % 300);
        for (auto& x : junk) x = static_cast<uint8_t>(rng());
        noise.Send(junk, i % 2);
        noise.Wait([] { return false; }, 0.0);
    }
    EXPECT_TRUE(noise.Wait([&] { return noise.Disconnected(); }));

    // The room next door still works.
    a.scene.Rpc("rTest", CallTarget::Others, false, {int32_t{42}});
    ASSERT_TRUE(PumpUntil({&a.client, &b.client}, [&] { return !b.calls.empty(); }));
    // The exact list also shows that none of the hostile traffic reached this room as a call.
    EXPECT_EQ(b.calls, std::vector<std::string>{"rTest 42 from 1"});
    auto counters = server.Server().Counters();
    // Every truncation, the oversized packet and the Welcome make call.size() + 2; a call of 30
    // bytes would need at least 32. It is a lower bound because the noise may add drops of its
    // own.
    EXPECT_GE(counters.dropped, call.size() + 2);
    EXPECT_GE(counters.kicked, 1u);
    // Two kicks means both hostile peers. The server counts on its own thread, so the value is
    // polled rather than read once.
    EXPECT_TRUE(truncator.Wait([&] { return server.Server().Counters().kicked >= 2; }))
        << "the truncator kept at it too";
}

TEST(RoomsFuzz, StreamsFromSomeoneOtherThanTheOwnerAreNotRelayed) {
    ServerThread server;
    Player owner(server.Port());
    ASSERT_TRUE(Connect({&owner}));
    owner.client.CreateRoom({});
    ASSERT_TRUE(PumpUntil({&owner.client}, [&] { return owner.client.InRoom(); }));
    RawPeer forger(server.Port());
    Hello(forger);
    forger.Send(Encode(JoinRandomMsg{{}, 2}));
    ASSERT_TRUE(forger.Wait([&] { return forger.Got(MessageKind::RoomJoined); }));
    ASSERT_TRUE(PumpUntil({&owner.client}, [&] { return owner.client.RoomPlayerCount() == 2; }));

    // Actor 2 claims to stream actor 1's car (1001) and a scene view (the master's).
    ViewStream s = ViewStream::ForWriting();
    s.Write(9.0f);
    // Five messages with two views each make the ten refusals expected at the end.
    for (int i = 1; i <= 5; ++i)
        forger.Send(Encode(SendStreamMsg{static_cast<uint32_t>(i), {{1001, s.Data()}, {7, s.Data()}}}), kStreamChannel);
    // This permitted call is the sign that the forger is heard. It travels on another channel than
    // the streams, hence the extra 0.1 seconds of pumping after it arrives.
    forger.Send(Encode(SendCallMsg{CallTarget::Others, false, 7, "rTest", {int32_t{1}}}));
    ASSERT_TRUE(PumpUntil({&owner.client}, [&] { return !owner.calls.empty(); }));
    PumpUntil({&owner.client}, [] { return false; }, 0.1);
    // Dropped streams are added in because a stream the owner's client threw away would still have
    // been relayed by the server.
    EXPECT_EQ(owner.client.Statistics().streamsReceived + owner.client.Statistics().streamsDropped, 0u);
    EXPECT_GE(server.Server().Counters().refused, 10u);
}

TEST(RoomsFuzz, AnOldProtocolVersionIsRefusedAndCutOff) {
    ServerThread server;
    RawPeer old(server.Port());
    // The version sent is one above the current one; any mismatch will do for this check.
    old.Send(Encode(HelloMsg{static_cast<uint16_t>(kProtocolVersion + 1), "roadvex", "v1"}));
    // Both are required: the peer is told of the refusal and then loses the connection.
    EXPECT_TRUE(old.Wait([&] { return old.Got(MessageKind::Refused) && old.Disconnected(); }));
}
