#include "engine/rooms/ByteWriter.h"
#include "engine/rooms/Messages.h"

#include <gtest/gtest.h>

using namespace Engine::Rooms;

namespace {

SendCallMsg SampleCall() {
    return {CallTarget::AllViaServer, true, 2001, "rSetProfile",
            {true, int32_t{-7}, uint8_t{200}, 1.5f, std::string("nick"), std::vector<uint8_t>{1, 2, 3}}};
}

RoomJoinedMsg SampleJoined() {
    RoomJoinedMsg m{JoinKind::Created, "room-3", 2, 1, {}, {1, 2}};
    m.options.maxPlayers = 2;
    m.options.cleanupCacheOnLeave = false;
    m.options.customProperties = {{"roomID", "Highway_Day"}};
    m.options.lobbyProperties = {"roomID"};
    return m;
}

} // namespace

TEST(RoomsProtocol, MessagesSurviveTheRoundTrip) {
    SendCallMsg call;
    ASSERT_TRUE(Decode(Encode(SampleCall()), call));
    EXPECT_EQ(call.target, CallTarget::AllViaServer);
    EXPECT_TRUE(call.buffered);
    EXPECT_EQ(call.viewId, 2001);
    EXPECT_EQ(call.method, "rSetProfile");
    EXPECT_EQ(call.args, SampleCall().args);

    RoomJoinedMsg joined;
    ASSERT_TRUE(Decode(Encode(SampleJoined()), joined));
    EXPECT_EQ(joined.how, JoinKind::Created);
    EXPECT_EQ(joined.roomName, "room-3");
    EXPECT_EQ(joined.localActor, 2);
    EXPECT_EQ(joined.actors, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(joined.options.cleanupCacheOnLeave);
    EXPECT_EQ(joined.options.customProperties.at("roomID"), "Highway_Day");
    EXPECT_EQ(joined.options.lobbyProperties, std::vector<std::string>{"roomID"});

    StreamRelayMsg stream;
    ASSERT_TRUE(Decode(Encode(StreamRelayMsg{2, 77, {{1001, {9, 8}}, {2001, {}}}}), stream));
    EXPECT_EQ(stream.sequence, 77u);
    ASSERT_EQ(stream.views.size(), 2u);
    EXPECT_EQ(stream.views[0].data, (std::vector<uint8_t>{9, 8}));
}

TEST(RoomsProtocol, RelayOfARawCallMatchesTheDecodedForm) {
    Bytes call = Encode(SampleCall());
    CallRelayMsg relay;
    ASSERT_TRUE(Decode(MakeCallRelay(3, call.data(), call.size()), relay));
    EXPECT_EQ(relay.sender, 3);
    EXPECT_EQ(relay.viewId, 2001);
    EXPECT_EQ(relay.method, "rSetProfile");
    EXPECT_EQ(relay.args, SampleCall().args);
}

TEST(RoomsProtocol, EveryTruncationAndAnyTrailingByteIsRefused) {
    for (const Bytes& full : {Encode(SampleCall()), Encode(SampleJoined()), Encode(HelloMsg{1, "roadvex", "rx2_100"})}) {
        for (size_t n = 0; n < full.size(); ++n) {
            SendCallMsg c;
            RoomJoinedMsg j;
            HelloMsg h;
            EXPECT_FALSE(Decode(full.data(), n, c) || Decode(full.data(), n, j) || Decode(full.data(), n, h)) << n;
        }
        Bytes longer = full;
        longer.push_back(0);
        SendCallMsg c;
        RoomJoinedMsg j;
        HelloMsg h;
        EXPECT_FALSE(Decode(longer, c) || Decode(longer, j) || Decode(longer, h));
    }
}

TEST(RoomsProtocol, BodiesBeyondTheLimitsAreRefused) {
    struct Case {
        const char* what;
        SendCallMsg call;
    };
    std::vector<CallArgument> many(kMaxArguments + 1, CallArgument{true});
    std::vector<Case> cases = {
        {"empty method", {CallTarget::All, false, 1, "", {}}},
        {"long method", {CallTarget::All, false, 1, std::string(kMaxNameLength + 1, 'r'), {}}},
        {"too many arguments", {CallTarget::All, false, 1, "rTest", many}},
        {"long string", {CallTarget::All, false, 1, "rTest", {std::string(kMaxArgumentBytes + 1, 'x')}}},
    };
    for (auto& c : cases) {
        SendCallMsg out;
        EXPECT_FALSE(Decode(Encode(c.call), out)) << c.what;
    }
}

TEST(RoomsProtocol, ForgedFieldsAreRefused) {
    auto forge = [](std::initializer_list<uint8_t> head, auto&& rest) {
        ByteWriter w;
        for (uint8_t b : head) w.U8(b);
        rest(w);
        return w.Take();
    };
    SendCallMsg call;
    // Target 3 does not exist.
    EXPECT_FALSE(Decode(forge({uint8_t(MessageKind::SendCall), 3, 0}, [](ByteWriter& w) { w.I32(1); w.String("rTest"); w.U8(0); }), call));
    // A bool must be 0 or 1; an argument tag of 9 does not exist; a NaN float is refused.
    EXPECT_FALSE(Decode(forge({uint8_t(MessageKind::SendCall), 0, 2}, [](ByteWriter& w) { w.I32(1); w.String("rTest"); w.U8(0); }), call));
    EXPECT_FALSE(Decode(forge({uint8_t(MessageKind::SendCall), 0, 0}, [](ByteWriter& w) { w.I32(1); w.String("rTest"); w.U8(1); w.U8(9); }), call));
    EXPECT_FALSE(Decode(forge({uint8_t(MessageKind::SendCall), 0, 0}, [](ByteWriter& w) {
        w.I32(1); w.String("rTest"); w.U8(1); w.U8(4); w.U32(0x7FC00000u); }), call));
    // A room with the same property twice.
    CreateRoomMsg create;
    EXPECT_FALSE(Decode(forge({uint8_t(MessageKind::CreateRoom), 2, 3}, [](ByteWriter& w) {
        w.U8(2); w.String("roomID"); w.String("a"); w.String("roomID"); w.String("b"); w.U8(0); }), create));
    // A kind byte of another message.
    HelloMsg hello;
    EXPECT_FALSE(Decode(Encode(WelcomeMsg{}), hello));
}

TEST(RoomsProtocol, KindsKnowTheirDirection) {
    EXPECT_EQ(DirectionOf(MessageKind::SendCall), Direction::ToServer);
    EXPECT_EQ(DirectionOf(MessageKind::CallRelay), Direction::ToClient);
    uint8_t unknown = 40;
    EXPECT_FALSE(PeekKind(&unknown, 1));
    EXPECT_FALSE(PeekKind(nullptr, 0));
}
