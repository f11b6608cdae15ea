/*
 * Checks how profile bytes from another player are read back or refused. A table pairs buffers,
 * made from a full profile, hand-built records and damaged copies, with the expected outcome, and
 * one loop passes them to BuilderAllOnline::ReadProfile. A refused buffer gives an empty optional,
 * while an accepted one comes back with its nick cut and a flag the atlas lacks replaced. The
 * second test shows that the cut counts characters, using letters of two bytes.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordWriter.h"
#include "engine/ui/Atlases.h"
#include "game/arena/OnlineProfile.h"
#include "game/core/AssetCarSave.h"
#include "game/core/StSerializer.h"
#include "game/race/BuilderAllOnline.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

std::vector<uint8_t> Good() {
    OnlineProfile p;
    p.pNick = "Ayla";
    p.pCar = 3;
    p.pFlag = "000";
    p.avatarId = 4;
    return p.ToBytes();
}

TEST(ProfileBytesTest, OnlyAProfileRecordIsReadAndWhatIsReadIsSafeToShow) {
    Debug::SetEcho(false);
    RecordObject extra("OnlineProfile");
    extra.AddString("pNick", "Bo");
    extra.AddString("unknown", "ignored");
    RecordObject partial("OnlineProfile");
    partial.AddByte("pCar", 2);
    RecordObject wrongType("OnlineProfile");
    // Only pNick has the wrong type. The valid pCar beside it is lost as well, because the record
    // is refused as a whole.
    wrongType.AddInt32("pNick", 5);
    wrongType.AddByte("pCar", 1);
    AssetCarSave other(3);
    std::vector<uint8_t> truncated = Good();
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> oversize = Good();
    // The zero padding ends one byte past the limit, the smallest size that is too large.
    oversize.resize(BuilderAllOnline::kMaxProfileBytes + 1, 0);
    OnlineProfile longNick;
    longNick.pNick = std::string(40, 'x') + "\n\x07";
    longNick.pFlag = "ZZ-not-a-flag";

    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        bool read;
        std::string nick;
        int car;
    };
    const Row rows[] = {
        {"a good profile", Good(), true, "Ayla", 3},
        {"an unknown member is ignored", RecordWriter::Write(extra), true, "Bo", 0},
        {"a missing member keeps its default", RecordWriter::Write(partial), true, "", 2},
        {"a member of the wrong type drops the record", RecordWriter::Write(wrongType), false, "", 0},
        {"another record", StSerializer::SerializeObj(other), false, "", 0},
        {"truncated", truncated, false, "", 0},
        {"over 4 KiB", oversize, false, "", 0},
        {"empty", {}, false, "", 0},
        {"a long nick with control characters", longNick.ToBytes(), true, std::string(32, 'x'), 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = BuilderAllOnline::ReadProfile(r.bytes);
        ASSERT_EQ(p.has_value(), r.read);
        // A refused row has no profile to look into, so its nick and car columns are just fillers.
        if (!p) continue;
        EXPECT_EQ(p->pNick, r.nick);
        EXPECT_EQ(p->pCar, r.car);
    }
    auto flag = BuilderAllOnline::ReadProfile(longNick.ToBytes());
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->pFlag, "000") << "a flag the atlas lacks";
    Debug::SetEcho(true);
}

TEST(ProfileBytesTest, NicksAreCutByCharactersNotBytes) {
    OnlineProfile p;
    std::string umlaut = "\xC3\xBC";  // two bytes, one character
    for (int i = 0; i < 40; ++i) p.pNick += umlaut;
    auto read = BuilderAllOnline::ReadProfile(p.ToBytes());
    ASSERT_TRUE(read);
    // 40 letters take 80 bytes; the 32 that are kept take 32 × 2 = 64. A cut at 32 bytes would
    // leave 16 letters.
    EXPECT_EQ(read->pNick.size(), 64u);
}

} // namespace
