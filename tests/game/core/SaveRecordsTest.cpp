/*
 * Sends the game's save records through the serializer and the files on disk, and checks what a
 * record holds when its stored data is absent, partial or unreadable. The tests build on SaveTest,
 * so each begins with a new data folder and no cached player. Car blobs live in two places, a file
 * and the player singleton's mnCarSave map, and the tests play one against the other. Restart
 * between a save and a load forces the load to come from disk.
 */
#include "game/core/AssetCarSave.h"
#include "game/core/DeepCopy.h"
#include "game/core/LevelSave.h"
#include "game/core/PlayerSave.h"
#include "game/core/Profile.h"
#include "game/core/StPlayerPrefs.h"
#include "game/core/StSerializer.h"

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/serialization/RecordWriter.h"

using namespace Game;
using RoadvexTest::SaveTest;

namespace {
// The values stay clear of the defaults checked below, so a lost field cannot pass for a stored
// one: energy is 7 where a missing key gives 100, and control is "Gyro" where a first run gives
// "Button".
PlayerSave Sample() {
    PlayerSave s;
    s.nick = "GS42";
    s.cash = 12;
    s.gold = 3;
    s.energy = 7;
    s.score = 900;
    s.music = 0.25f;
    s.effects = 0.75f;
    s.cam = "Outer";
    s.control = "Gyro";
    s.layout = "Right";
    s.quality = "High";
    s.flag = "TUR";
    s.lastCar = 4;
    s.allCars = true;
    s.dailySerie = 6;
    s.dailyT = *Engine::DateTime::FromParts(2026, 1, 1, 8, 0, 0, Engine::DateTimeKind::Local);
    s.waitT = *Engine::DateTime::FromParts(2026, 1, 2, 9, 0, 0, Engine::DateTimeKind::Local);
    return s;
}

// Uses EXPECT and not ASSERT, so one run reports all the fields that differ. A field added to
// PlayerSave needs a value in Sample and a line here, or its loss goes unnoticed. The floats
// compare exactly because 0.25 and 0.75 have exact binary forms.
void ExpectSame(const PlayerSave& a, const PlayerSave& b) {
    EXPECT_EQ(a.nick, b.nick);
    EXPECT_EQ(a.cash, b.cash);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.energy, b.energy);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.music, b.music);
    EXPECT_EQ(a.effects, b.effects);
    EXPECT_EQ(a.cam, b.cam);
    EXPECT_EQ(a.control, b.control);
    EXPECT_EQ(a.layout, b.layout);
    EXPECT_EQ(a.quality, b.quality);
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.lastCar, b.lastCar);
    EXPECT_EQ(a.allCars, b.allCars);
    EXPECT_EQ(a.dailySerie, b.dailySerie);
    EXPECT_EQ(a.dailyT, b.dailyT);
    EXPECT_EQ(a.waitT, b.waitT);
}

// Only id, owned and nos vary between two cars made here, so a test that must tell two blobs apart
// has to vary one of them.
AssetCarSave Car(uint8_t id, bool owned, float nos) {
    AssetCarSave c(id);
    c.owned = owned;
    c.curWheel = 2;
    c.curColor = 3;
    c.curNos = nos;
    c.wheels = std::vector<bool>{true, false, true};
    c.upgrades = std::vector<float>{0, 1, 2};
    return c;
}
} // namespace

TEST_F(SaveTest, PlayerSaveRoundTripsAndMissingKeysTakeDefaults) {
    auto s = Sample();
    auto back = StSerializer::DeserializeObj<PlayerSave>(StSerializer::SerializeObj(s));
    ASSERT_TRUE(back);
    ExpectSame(*back, s);

    // A blob written without "energy" and "waitT" (an older version).
    Engine::RecordObject info("PlayerSave");
    s.GetObjectData(info);
    Engine::RecordObject older("PlayerSave");
    // Copies the record's own members except two, so the blob differs from a normal one in nothing
    // but the missing keys.
    for (auto& m : info.Members())
        if (m.name != "energy" && m.name != "waitT") older.Add(m.name, m.type, m.value, m.className);
    auto partial = StSerializer::DeserializeObj<PlayerSave>(Engine::RecordWriter::Write(older));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->energy, 100);
    EXPECT_EQ(partial->waitT, Engine::DateTime::Zero());
    // The fields that were present must still read correctly next to the missing ones.
    EXPECT_EQ(partial->cash, 12);
    EXPECT_EQ(partial->nick, "GS42");
}

// The first load replaces only the control settings: "Gyro" and "Outer" are stored, the object
// gets "Button" and "Inner", and cash still arrives as 12.
TEST_F(SaveTest, PlayerSaveLoadAppliesTheControlDefaultsOnlyOnTheFirstRun) {
    auto s = Sample();
    s.Save(false);
    PlayerSave live;
    live.Load();
    EXPECT_EQ(live.control, "Button");
    EXPECT_EQ(live.cam, "Inner");
    EXPECT_EQ(live.cash, 12);
    Player::Save(false, false);  // stores the "DefaultControl" marker

    // The marker has to be saved before this, since a restart drops what is only in memory. The
    // next load then returns the stored "Gyro", which also shows that the first load left the
    // stored record alone.
    Restart();
    PlayerSave again;
    again.Load();
    EXPECT_EQ(again.control, "Gyro");
    EXPECT_EQ(again.cam, "Outer");
}

TEST_F(SaveTest, RecordsWithoutAStoredBlobKeepTheirValues) {
    PlayerSave p;
    p.cash = 1;
    p.Load();
    EXPECT_EQ(p.cash, 1) << "nothing stored: the manager's values stay";
    LevelSave l;
    l.maxLevel = 3;
    l.Load();
    EXPECT_EQ(l.maxLevel, 3);

    // maxLevel is still 3 from above and is saved along with these. The two lists differ in
    // length, three against two, so neither size can stand in for the other.
    l.unlocked = std::vector<bool>{true, true, false};
    l.score = std::vector<int32_t>{10, -1};
    l.curLevel = 2;
    l.Save(false);
    Restart();
    LevelSave back;
    back.Load();
    EXPECT_EQ(back.unlocked, l.unlocked);
    EXPECT_EQ(back.score, l.score);
    EXPECT_EQ(back.curLevel, 2);
    EXPECT_EQ(back.maxLevel, 3);
}

// One Save fills both places, the CarSave_3 file and the map entry. The test then removes the
// entry, and later puts a differing one in its place, to see which source Load takes.
TEST_F(SaveTest, CarSaveThePlayerRecordCopyWinsOverTheFile) {
    auto c = Car(3, true, 0.5f);
    c.Save(false);
    EXPECT_TRUE(Engine::Files::Exists(StPlayerPrefs::Path("CarSave_3")));
    ASSERT_TRUE(Player::ins().mnCarSave.count(3));

    // Only the file: it is the fallback.
    Player::ins().mnCarSave.erase(3);
    AssetCarSave fromFile(3);
    fromFile.Load();
    EXPECT_TRUE(fromFile.owned);
    EXPECT_FLOAT_EQ(fromFile.curNos, 0.5f);

    // Both, differing: the player record's copy wins.
    Player::ins().mnCarSave[3] = StSerializer::SerializeObj(Car(3, false, 0.9f));
    AssetCarSave both(3);
    both.Load();
    EXPECT_FALSE(both.owned);
    EXPECT_FLOAT_EQ(both.curNos, 0.9f);
    // Both copies hold the same wheels, so this only shows that the list decodes; owned and curNos
    // tell which source was read.
    EXPECT_EQ(both.wheels, (std::vector<bool>{true, false, true}));
}

// Car 5 is never saved to a file here, so there is no fallback and Load must leave the object
// untouched. The blobs of cars 5 and 6 carry owned = true and nos 1.0, so a half-applied read
// would show against false and 0.25.
TEST_F(SaveTest, CarSaveUnreadableOrForeignBlobsLeaveTheSaveAsItWas) {
    auto good = StSerializer::SerializeObj(Car(5, true, 1.0f));
    struct Case { const char* name; std::optional<std::vector<uint8_t>> entry; } cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2))},
        {"another class", StSerializer::SerializeObj(Sample())},
        {"another car's id", StSerializer::SerializeObj(Car(6, true, 1.0f))},
        {"empty entry", std::nullopt},
        {"garbage", std::vector<uint8_t>{1, 2, 3}},
    };
    for (auto& c : cases) {
        Engine::LogCapture log;
        Player::ins().mnCarSave[5] = c.entry;
        AssetCarSave save(5);
        save.curNos = 0.25f;
        save.Load();
        EXPECT_EQ(save.id, 5) << c.name;
        EXPECT_FALSE(save.owned) << c.name;
        EXPECT_FLOAT_EQ(save.curNos, 0.25f) << c.name;
    }
}

TEST_F(SaveTest, ProfilePictureSurvivesARestart) {
    // A profile without a picture writes no members at all, and reading that back must give a
    // profile with no picture bytes, not a failure.
    Profile empty;
    Engine::RecordObject info("Profile");
    empty.GetObjectData(info);
    EXPECT_TRUE(info.Members().empty());
    auto read = StSerializer::DeserializeObj<Profile>(StSerializer::SerializeObj(empty));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->pPicB);

    auto img = std::make_shared<Engine::Image>();
    img->width = 2;
    img->height = 1;
    // Two RGBA pixels, 2 x 1 x 4 = 8 bytes. The second has alpha 128, so the stored form must keep
    // partial transparency.
    img->pixels = {255, 0, 0, 255, 0, 0, 255, 128};
    Profile p;
    // No Save call follows, so setting the picture must store it by itself.
    p.SetProfilePicture(img);
    Restart();
    Profile back;
    back.Load();
    ASSERT_TRUE(back.pPicS);
    EXPECT_EQ(back.pPicS->pixels, img->pixels);
    ASSERT_TRUE(back.pPicB);
    // A PNG file has 'P' as its second byte, so pPicB holds the encoded picture while pPicS holds
    // the pixels.
    EXPECT_EQ(back.pPicB->at(1), 'P');
}

TEST_F(SaveTest, DeepCloneGivesAnEqualIndependentRecord) {
    auto c = Car(9, true, 0.3f);
    auto copy = DeepCopy::DeepClone(&c);
    ASSERT_TRUE(copy);
    // Comparing serialized bytes covers every member the record writes without naming them.
    EXPECT_EQ(StSerializer::SerializeObj(*copy), StSerializer::SerializeObj(c));
    copy->wheels->at(0) = false;
    EXPECT_TRUE(c.wheels->at(0));
    EXPECT_FALSE(DeepCopy::DeepClone<AssetCarSave>(nullptr));
}
