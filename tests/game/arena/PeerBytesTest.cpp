// What the other player sends is outside input: every call and stream update of the arena that
// is cut short, too long, of the wrong kind, not finite, out of range or from the wrong sender
// gets one log line and changes nothing.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Runtime.h"
#include "engine/serialization/RecordWriter.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/arena/OnlineProfile.h"
#include "game/arena/SyncRV_P.h"
#include "game/arena/SyncT_P.h"
#include "game/core/Profile.h"
#include "game/core/StSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace ArenaTest;
using Engine::Vector3;
using Engine::Rooms::CallArgument;
using Engine::Rooms::RemoteCall;
using Engine::Rooms::RoomsClient;
using Engine::Rooms::ViewStream;

namespace {

// Hands made-up calls and stream updates straight to the views of a local race, with no network
// between, and compares the state before and after. PeerBytes prepares a car for player 2 as the
// target; Call acts as a chosen sender, Stream replays written values through a view, and Take
// copies what could change. The tables expect one log line per bad message and an unchanged state.
// The call and driving tests end with accepted messages, which show that the setup itself does not
// block them. The profile test needs no race and works on raw record bytes.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Kept apart from NaN because the two fail differently: NaN compares false with any bound, so a
// check like "greater than the limit" lets it through, while infinity trips it.
constexpr float kInf = std::numeric_limits<float>::infinity();

class PeerBytes : public OfflineArena {
protected:
    void SetUp() override {
        OfflineArena::SetUp();
        StartRace();
        Frames(2);
        // Back to a joined room that has not locked or started, with the own car spawned.
        objects.room->NewRoom();
        Engine::GameObject* go = Engine::Instantiate(Game::MnAssets::ins()->baseAvatar);
        copy = go->GetComponent<Game::OnlineAvatar>();
        copy->playerID = 2;
        go->GetComponent<Game::PhotonView>()->SetViewID(2001);
        // The car needs a spark for rSpark to switch. It starts off, so a call that gets through
        // shows in the snapshot.
        auto* spark = Engine::GameObject::Create("Spark", go->transform());
        spark->SetActive(false);
        copy->playerEffects->sparks.emplace_back(spark);
        // Slots 0 to 2: player 1's own car is in slot 1, slot 2 is free for the valid spawn at the
        // end, and actor 7 lies beyond the table.
        objects.arena->onlineAvatars.resize(3);
        Frames(1);
    }

    // Everything a bad call or update could change.
    struct Snapshot {
        bool locked, finished, started;
        int syncStarts, avatars;
        bool sparkOn;
        float dir, gas;
        Vector3 velocity, position, deltaPos;
        // Compares member by member and exactly. A NaN that got into the state also fails, because
        // it does not equal itself.
        bool operator==(const Snapshot&) const = default;
    };
    // The values are returned by position, so their order has to match the members of Snapshot. A
    // new member must be added in both places to be compared.
    Snapshot Take() {
        int n = 0;
        // Counts filled slots, not the table's size, so a car spawned into an empty slot is
        // noticed.
        for (auto& a : objects.arena->onlineAvatars) n += a ? 1 : 0;
        auto* sync = copy->GetComponent<Game::SyncRT_P>();
        return {photon->isLocked, objects.arena->isFinished, objects.arena->isStarted, syncStarts, n,
                copy->playerEffects->sparks[0]->activeSelf(), copy->racingBody->dir, copy->racingBody->gas,
                copy->racingBody->velocity, copy->transform()->position(), sync->deltaPos};
    }
    // Dispatch has to return true for refused calls as well: it tells that the call reached the
    // view, not that it was accepted. The ASSERT ends this helper alone, not the test that called
    // it.
    void Call(int sender, int view, const std::string& method, std::vector<CallArgument> args) {
        RemoteCall call{sender, view, method, std::move(args)};
        ASSERT_TRUE(RoomsClient::Main().Views().Find(view)->Dispatch(call));
    }
    // The view's components read one after another from the same stream, so a test must write the
    // values for all of them. Values keep their kind, which lets a row put a wrong kind in a given
    // place.
    void Stream(Game::PhotonView& view, const std::function<void(ViewStream&)>& write) {
        auto out = ViewStream::ForWriting();
        write(out);
        auto in = ViewStream::ForReading(out.Data());
        view.OnSerializeView(in);
    }
    // Writes the five driving values in the order the car reads them. The position that follows
    // belongs to another component and is left to the caller; leaving it out gives the "cut short"
    // row.
    static void Drive(ViewStream& s, float dir, float gas, float brake, Vector3 vel, float nos) {
        s.Write(dir);
        s.Write(gas);
        s.Write(brake);
        s.Write(vel);
        s.Write(nos);
    }

    Game::OnlineAvatar* copy = nullptr;
    // Stays 0 until a test adds a listener that counts the room's start event.
    int syncStarts = 0;
};

TEST_F(PeerBytes, BadCallsAreRefusedWithOneLineEach) {
    objects.room->OnSyncStart.AddListener([this] { ++syncStarts; });
    struct Row {
        const char* what;
        int sender, view;
        std::string method;
        std::vector<CallArgument> args;
    };
    using Args = std::vector<CallArgument>;
    // View 1 is the room, 2 the arena and 2001 the copied car. In the rows with actors 7 and -1
    // the sender and the argument agree, so it is the range that has to refuse them and not the
    // rule against spawning for someone else. The byte row carries the right number, 2, in the
    // wrong kind.
    const std::vector<Row> rows = {
        {"lock with an argument", 1, 1, "rLockRoom", Args{int32_t{1}}},
        {"start with an argument", 1, 1, "rSyncStart", Args{true}},
        {"start from another than the master", 2, 1, "rSyncStart", Args{}},
        {"spawn without a number", 1, 2, "rSpawnMyAvatar", Args{}},
        {"spawn with two", 2, 2, "rSpawnMyAvatar", Args{int32_t{2}, int32_t{2}}},
        {"spawn with a byte", 2, 2, "rSpawnMyAvatar", Args{uint8_t{2}}},
        {"spawn with a float", 2, 2, "rSpawnMyAvatar", Args{2.0f}},
        {"spawn beyond the table", 7, 2, "rSpawnMyAvatar", Args{int32_t{7}}},
        {"spawn of a negative actor", -1, 2, "rSpawnMyAvatar", Args{int32_t{-1}}},
        {"spawn for another player", 2, 2, "rSpawnMyAvatar", Args{int32_t{1}}},
        {"spawn into a taken slot", 1, 2, "rSpawnMyAvatar", Args{int32_t{1}}},
        {"win without a flag", 2, 2001, "rWin", Args{}},
        {"win with two flags", 2, 2001, "rWin", Args{true, true}},
        {"win with a number", 2, 2001, "rWin", Args{int32_t{1}}},
        {"win from another than the owner", 1, 2001, "rWin", Args{true}},
        {"horn with an argument", 2, 2001, "rHorn", Args{std::string("honk")}},
        {"spark without a flag", 2, 2001, "rSpark", Args{int32_t{0}}},
        {"spark with its flag as a number", 2, 2001, "rSpark", Args{int32_t{0}, int32_t{1}}},
        {"spark the car lacks", 2, 2001, "rSpark", Args{int32_t{99}, true}},
        {"spark of a negative index", 2, 2001, "rSpark", Args{int32_t{-1}, true}},
        {"spark from another than the owner", 1, 2001, "rSpark", Args{int32_t{0}, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Snapshot before = Take();
        Engine::LogCapture log;
        Call(row.sender, row.view, row.method, row.args);
        // Work that a call puts off to a later frame would show up here, and so would a second log
        // line.
        Frames(3);
        EXPECT_EQ(log.Lines().size(), 1u) << (log.Lines().empty() ? "" : log.Lines().back());
        EXPECT_TRUE(Take() == before);
    }
    // The same calls whole and from the right sender do act.
    Call(2, 2001, "rSpark", {int32_t{0}, true});
    // The sender, view and method were used in refused rows too, so the refusals came from the
    // arguments or the sender.
    EXPECT_TRUE(copy->playerEffects->sparks[0]->activeSelf());
    Call(2, 2, "rSpawnMyAvatar", {int32_t{2}});
    EXPECT_NE(objects.arena->AvatarOf(2), nullptr);
}

TEST_F(PeerBytes, BadStreamUpdatesMoveNothing) {
    auto* view = copy->photonView.Get();
    Vector3 pos(0, 0, 1);
    using W = std::function<void(ViewStream&)>;
    struct Row {
        const char* what;
        W write;
    };
    // In several rows the first values are good and the fault comes late, as in "cut short", where
    // just the position is missing. The car must still keep its old steering and speed, so nothing
    // may be applied until the whole update has been checked. The limit of 1000 holds in both
    // directions and sideways too: 1000.5 forward and -2000 across are both refused.
    const std::vector<Row> rows = {
        {"cut short", [](ViewStream& s) { Drive(s, 0.5f, 1, 0, {0, 0, 5}, 0); }},
        {"one value too many", [&](ViewStream& s) { Drive(s, 0.5f, 1, 0, {0, 0, 5}, 0), s.Write(pos), s.Write(1.0f); }},
        {"velocity as a float",
         [&](ViewStream& s) {
             // The first three values are valid; the fourth is a bare float where a Vector3
             // belongs.
             s.Write(0.5f), s.Write(1.0f), s.Write(0.0f), s.Write(5.0f), s.Write(0.0f), s.Write(0.0f), s.Write(0.0f);
             s.Write(0.0f), s.Write(pos);
         }},
        {"position as a rotation", [&](ViewStream& s) { Drive(s, 0.5f, 1, 0, {0, 0, 5}, 0), s.Write(Engine::Quaternion::identity()); }},
        {"NaN steering", [&](ViewStream& s) { Drive(s, kNaN, 1, 0, {0, 0, 5}, 0), s.Write(pos); }},
        {"infinite speed", [&](ViewStream& s) { Drive(s, 0.5f, 1, 0, {0, 0, kInf}, 0), s.Write(pos); }},
        {"NaN position", [&](ViewStream& s) { Drive(s, 0.5f, 1, 0, {0, 0, 5}, 0), s.Write(Vector3(kNaN, 0, 0)); }},
        {"speed beyond 1000", [&](ViewStream& s) { Drive(s, 0.5f, 1, 0, {0, 0, 1000.5f}, 0), s.Write(pos); }},
        {"sideways beyond -1000", [&](ViewStream& s) { Drive(s, 0.5f, 1, 0, {-2000, 0, 5}, 0), s.Write(pos); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Snapshot before = Take();
        Engine::LogCapture log;
        // No frame runs between the two snapshots, so any difference comes from the update itself.
        Stream(*view, row.write);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(Take() == before);
    }
    // Out-of-range pedals are clamped, not refused.
    Stream(*view, [&](ViewStream& s) { Drive(s, 3, -4, 2, {0, 0, 5}, 9), s.Write(pos); });
    // Sent as 3, -4, 2 and 9, the values end at 1, -1, 1 and 1. The gas has a negative side, so
    // its lower bound is -1 and not 0.
    EXPECT_EQ(copy->racingBody->dir, 1.0f);
    EXPECT_EQ(copy->racingBody->gas, -1.0f);
    EXPECT_EQ(copy->racingBody->brake, 1.0f);
    EXPECT_EQ(copy->racingBody->nos, 1.0f);
}

TEST_F(PeerBytes, BadVelocityAndPoseUpdatesMoveNothing) {
    Engine::GameObject* go = nullptr;
    {
        // Activation waits for the end of this scope, so the view wakes with its number set and
        // both sync components present.
        Engine::ActivationBatch batch;
        go = Engine::GameObject::Create("Synced");
        go->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        go->AddComponent<Game::PhotonView>()->viewID = 2002;
        // Added before the pose component, and the rows below write in that order: velocity, spin,
        // position, rotation.
        go->AddComponent<Game::SyncRV_P>();
        go->AddComponent<Game::SyncT_P>();
    }
    Frames(1);
    auto* rv = go->GetComponent<Game::SyncRV_P>();
    auto* t = go->GetComponent<Game::SyncT_P>();
    auto* view = go->GetComponent<Game::PhotonView>();
    // Returns copies, so the earlier state stays as it was. The timer is included because an
    // update with unchanged velocities could still restart it. The rotation is watched through w
    // alone, where the two bad rotations carry 0 and infinity.
    auto state = [&] { return std::tuple(rv->deltaVel, rv->deltaAngVel, rv->timeLeft, t->pos, t->rot.w); };
    using W = std::function<void(ViewStream&)>;
    // In the last three rows the velocities are fine and the pose is not, so the refusal has to
    // cover the velocity component as well. A zero quaternion describes no rotation and cannot be
    // normalised.
    const std::vector<std::pair<const char*, W>> rows = {
        {"velocity beyond 1000", [](ViewStream& s) { s.Write(Vector3(0, 0, 1001)), s.Write(Vector3()), s.Write(Vector3()), s.Write(Engine::Quaternion::identity()); }},
        {"spin beyond 1000", [](ViewStream& s) { s.Write(Vector3()), s.Write(Vector3(5000, 0, 0)), s.Write(Vector3()), s.Write(Engine::Quaternion::identity()); }},
        {"pose cut short", [](ViewStream& s) { s.Write(Vector3()), s.Write(Vector3()), s.Write(Vector3()); }},
        {"a zero rotation", [](ViewStream& s) { s.Write(Vector3()), s.Write(Vector3()), s.Write(Vector3(1, 0, 0)), s.Write(Engine::Quaternion(0, 0, 0, 0)); }},
        {"an infinite rotation", [](ViewStream& s) { s.Write(Vector3()), s.Write(Vector3()), s.Write(Vector3(1, 0, 0)), s.Write(Engine::Quaternion(0, 0, 0, kInf)); }},
    };
    for (auto& [what, write] : rows) {
        SCOPED_TRACE(what);
        auto before = state();
        Engine::LogCapture log;
        Stream(*view, write);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(state() == before);
    }
}

TEST(PeerProfileBytes, AnythingButTheProfileRecordIsDroppedWithOneLine) {
    Game::OnlineProfile good;
    good.pNick = "Rider";
    good.pFlag = "090";
    // A valid record that the cut and the huge-length rows are made from.
    std::vector<uint8_t> blob = good.ToBytes();
    std::vector<uint8_t> cut(blob.begin(), blob.begin() + static_cast<long>(blob.size() / 2));
    // A well-formed record whose class is not the one expected.
    Engine::RecordObject other(Game::Profile::ClassName);
    other.AddBytes("pPicB", std::vector<uint8_t>{1, 2, 3});
    // The right class this time, with a number where the nick's text belongs.
    Engine::RecordObject wrongTypes(Game::OnlineProfile::ClassName);
    wrongTypes.AddInt32("pNick", 5);
    Engine::RecordObject wrongCar(Game::OnlineProfile::ClassName);
    wrongCar.AddString("pCar", std::string("three"));
    // The nick's length prefix (one byte, 5) made to claim about 2 GB.
    std::vector<uint8_t> huge = blob;
    // The hex escape ends at the R because that is not a hex digit. A nick starting with a digit
    // or a letter from A to F would be swallowed into the escape.
    const std::string nick = "\x05Rider";
    auto at = std::search(huge.begin(), huge.end(), nick.begin(), nick.end());
    // Checked first, as the next step writes through this position.
    ASSERT_NE(at, huge.end());
    *at = 0xff;
    // Together with the byte before them these form a length in groups of seven bits, lowest
    // first: four full groups and three more bits make 31 set bits, or 2147483647.
    huge.insert(at + 1, {0xff, 0xff, 0xff, 0x07});
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> rows = {
        {"empty", {}},
        {"cut in half", cut},
        {"another class", Engine::RecordWriter::Write(other)},
        {"a number for the nick", Engine::RecordWriter::Write(wrongTypes)},
        {"text for the car", Engine::RecordWriter::Write(wrongCar)},
        {"a huge length", huge},
        {"not a record", std::vector<uint8_t>(64, 0xab)},
    };
    for (auto& [what, bytes] : rows) {
        SCOPED_TRACE(what);
        // A fresh capture per row, so the count starts at zero. Empty input gets its line as well.
        Engine::LogCapture log;
        EXPECT_FALSE(Game::OnlineProfile::FromBytes(bytes));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

} // namespace
