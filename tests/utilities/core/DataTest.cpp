/*
 * Saves and loads keyed records through Data in both of its modes, text in PlayerPrefs and files
 * on disk, with damaged content, wrong keys and failing writes among the cases. Data's settings
 * and listeners are static, so the fixture sets them back around each test; PlayerPrefs mode
 * applies unless a test calls UseBinary. The tests often change the stored text or file between
 * two calls, then check the returned record, what is left in storage, and how often OnLoad and
 * OnSave were raised.
 */
#include "utilities/core/Data.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Utilities::DB;
using Engine::PlayerPrefs;

namespace {
// The default name marks a record that was made anew. A stored text without a name still loads, as
// {"coin":9} does below.
struct Rec {
    std::string name = "Player";
    int32_t coin = 0;
    void ToJson(Engine::JsonWriter& w) const { w.Put("name", name); w.Put("coin", coin); }
    void FromJson(const Engine::JsonReader& r) { r.Get("name", name); r.Get("coin", coin); }
};

class DataTest : public ::testing::Test {
protected:
    // Being a member, it is built before SetUp runs and destroyed after TearDown.
    RoadvexTest::TempDataFolder dir;
    int loads = 0, saves = 0;
    void SetUp() override {
        Data::OnLoad.RemoveAllListeners();
        Data::OnSave.RemoveAllListeners();
        Data::OnLoad += [this] { ++loads; };
        Data::OnSave += [this] { ++saves; };
    }
    void TearDown() override {
        // The listeners hold this fixture's address, so they must go before the fixture does; a
        // later test would otherwise call into a dead object.
        Data::OnLoad.RemoveAllListeners();
        Data::OnSave.RemoveAllListeners();
        Data::Mode = DataMode::PlayerPrefs;
        Data::encryptFiles = true;
        Data::fileKey.clear();
    }
    void UseBinary() {
        Data::Mode = DataMode::Binary;
        // The key is 32 random bytes as Base64 text, new on each call, so a file written under an
        // earlier key cannot be read after a second call.
        Data::fileKey = Engine::Base64::Encode(Engine::SecureRandom::Bytes(32));
    }
};
} // namespace

TEST_F(DataTest, FirstLoadStoresADefaultRecord) {
    auto r = Data::Load<Rec>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "Player");
    // The first load finds nothing, stores a default record and reads it back, which raises OnLoad
    // twice and OnSave once.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(saves, 1);
    // The stored text has coin before name although ToJson puts name first, so its order is not
    // that of the Put calls.
    EXPECT_EQ(PlayerPrefs::Store().GetSecureString("SaveData"), "{\"coin\":0,\"name\":\"Player\"}");

    r->coin = 42;
    Data::Save(*r);
    PlayerPrefs::Reload();  // as on the next start
    EXPECT_EQ(Data::Load<Rec>()->coin, 42);

    Data::Delete();
    EXPECT_FALSE(PlayerPrefs::Store().HasSecureKey("SaveData"));
    PlayerPrefs::Reload();
    EXPECT_EQ(Data::Load<Rec>()->coin, 0) << "deleted and made anew";
}

TEST_F(DataTest, UnreadableStoredTextIsKeptAsideAndReplaced) {
    PlayerPrefs::Store().SetSecureString("SaveData", "{\"coin\": 5,");
    PlayerPrefs::Store().SetSecureString("Other", "{\"coin\":9}");
    Engine::LogCapture log;
    auto r = Data::Load<Rec>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->coin, 0);
    EXPECT_EQ(PlayerPrefs::Store().GetSecureString(Data::BackupKey("SaveData")), "{\"coin\": 5,");
    EXPECT_TRUE(log.Contains("SaveData_backup"));
    EXPECT_EQ(Data::Load<Rec>("Other")->coin, 9) << "other records untouched";

    // A second bad text does not overwrite the first backup.
    PlayerPrefs::Store().SetSecureString("SaveData", "[1]");
    // "[1]" is well-formed JSON but no object, and it is set aside like the cut-off text. The
    // backup name is taken by then, so this one goes under the name with "-2" added.
    Data::Load<Rec>();
    EXPECT_EQ(PlayerPrefs::Store().GetSecureString(Data::BackupKey("SaveData")), "{\"coin\": 5,");
    EXPECT_EQ(PlayerPrefs::Store().GetSecureString(Data::BackupKey("SaveData") + "-2"), "[1]");
}

TEST_F(DataTest, BinaryFilesAreEncryptedWithAFreshNonZeroIv) {
    UseBinary();
    Rec r;
    r.coin = 7;
    ASSERT_TRUE(Data::Save(r, "Layout"));
    auto path = *Data::BinaryPath("Layout");
    auto first = *Engine::Files::ReadAll(path);
    ASSERT_TRUE(Data::Save(r, "Layout"));
    auto second = *Engine::Files::ReadAll(path);
    // The same record under the same key must give other bytes, since each save draws its own IV.
    EXPECT_NE(first, second);
    // The file is a 16-byte IV followed by whole 16-byte cipher blocks.
    EXPECT_EQ((first.size() - 16) % 16, 0u);
    // No single IV byte may be zero, which is stricter than an IV that is not all zero: plain
    // random bytes would fail this in about 6 of 100 runs, 1 - (255/256)^16.
    for (int i = 0; i < 16; ++i) EXPECT_NE(first[size_t(i)], 0) << "IV byte " << i;
    EXPECT_EQ(Data::Load<Rec>("Layout")->coin, 7);
    EXPECT_EQ(saves, 2);

    // Delete works on the preference store only; the file stays.
    Data::Delete("Layout");
    EXPECT_TRUE(Engine::Files::Exists(path));
}

TEST_F(DataTest, BinaryAbsentRecordAndBrokenFilesGiveNoRecord) {
    UseBinary();
    ASSERT_TRUE(Data::SaveToKey<Rec>(nullptr, "Empty"));
    auto path = *Data::BinaryPath("Empty");
    EXPECT_EQ(Engine::Files::ReadAll(path)->size(), 32u) << "IV and one padding block";
    Engine::LogCapture log;
    // A file that holds an absent record gives no record, while a file that does not exist yields
    // a fresh default.
    EXPECT_FALSE(Data::Load<Rec>("Empty"));
    EXPECT_TRUE(log.Contains("Load failed. Error: "));

    // Five bytes are fewer than the 16 of an IV, so reading fails before any decryption.
    Engine::Files::WriteAtomic(path, std::string_view("short"));
    log.Clear();
    EXPECT_FALSE(Data::Load<Rec>("Empty"));
    EXPECT_TRUE(log.Contains("Failed to read IV from stream."));
    EXPECT_EQ(Engine::Files::ReadText(path), "short") << "a failed load does not replace the file";

    Data::encryptFiles = false;
    ASSERT_TRUE(Data::SaveToKey<Rec>(nullptr, "Plain"));
    // Without encryption there is neither IV nor padding, so an absent record leaves a file of
    // zero bytes.
    EXPECT_EQ(Engine::Files::ReadAll(*Data::BinaryPath("Plain"))->size(), 0u);
    EXPECT_FALSE(Data::Load<Rec>("Plain"));
}

TEST_F(DataTest, BinaryRefusesPathKeysAndFailedSavesKeepTheOldFile) {
    UseBinary();
    Engine::LogCapture log;
    for (const char* bad : {"../x", "a/b", "a\\b", "..", ""}) {
        EXPECT_FALSE(Data::Save(Rec{}, bad)) << bad;
        EXPECT_FALSE(Data::Load<Rec>(bad)) << bad;
    }
    EXPECT_FALSE(Engine::Files::Exists(dir.Path() / "x.dat"));
    EXPECT_EQ(saves, 0);

    Rec r;
    r.coin = 1;
    ASSERT_TRUE(Data::Save(r, "Keep"));
    auto before = Engine::Files::ReadAll(*Data::BinaryPath("Keep"));
    // The save has to fail on the key before it touches the file, which must keep the bytes with
    // coin 1.
    Data::fileKey = "not a key";
    r.coin = 2;
    EXPECT_FALSE(Data::Save(r, "Keep"));
    EXPECT_EQ(saves, 1) << "no OnSave for a failed save";
    EXPECT_EQ(Engine::Files::ReadAll(*Data::BinaryPath("Keep")), before);
    EXPECT_TRUE(log.Contains("file key"));
}

TEST_F(DataTest, BinaryFirstLoadMakesTheFileAndAnotherKeyCannotReadIt) {
    UseBinary();
    auto r = Data::Load<Rec>("Fresh");
    ASSERT_TRUE(r);
    // One OnLoad here against two in PlayerPrefs mode: the counts for a first load differ between
    // the modes.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Engine::Files::Exists(*Data::BinaryPath("Fresh")));
    Data::fileKey = Engine::Base64::Encode(Engine::SecureRandom::Bytes(32));
    Engine::LogCapture log;
    EXPECT_FALSE(Data::Load<Rec>("Fresh"));
    EXPECT_TRUE(log.Contains("Load failed. Error: "));
}

TEST_F(DataTest, BinaryDamagedFileFallsBackToItsPreviousCopy) {
    UseBinary();
    Rec r;
    r.coin = 1;
    ASSERT_TRUE(Data::Save(r, "Gen"));
    r.coin = 2;
    // The second save makes the first one, with coin 1, the previous copy that the fallback needs.
    ASSERT_TRUE(Data::Save(r, "Gen"));
    auto path = *Data::BinaryPath("Gen");
    auto bytes = *Engine::Files::ReadAll(path);
    // Byte 20 lies behind the 16-byte IV, in the first cipher block; one flipped bit there must be
    // enough for the file to count as damaged.
    bytes[20] ^= 1;
    Engine::Files::WriteAtomic(path, bytes);
    {
        // Under another key neither copy opens: both stay where they are.
        auto key = Data::fileKey;
        Data::fileKey = Engine::Base64::Encode(Engine::SecureRandom::Bytes(32));
        EXPECT_FALSE(Data::Load<Rec>("Gen"));
        EXPECT_EQ(Engine::Files::ReadAll(path), bytes);
        // The right key comes back before the real check. The load under the wrong key must not
        // have moved or replaced anything, or there would be no fallback left to read.
        Data::fileKey = key;
    }
    Engine::LogCapture log;
    auto back = Data::Load<Rec>("Gen");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->coin, 1) << "the generation before";
    EXPECT_TRUE(log.Contains("read the previous copy"));
    // The damaged bytes are kept under another name when the previous copy is used.
    EXPECT_EQ(Engine::Files::ReadAll(path.string() + ".corrupt"), bytes);

    // An absent record is what was saved, not damage: no previous copy is read for it.
    ASSERT_TRUE(Data::SaveToKey<Rec>(nullptr, "Gen"));
    EXPECT_FALSE(Data::Load<Rec>("Gen"));
}

TEST_F(DataTest, ADefaultRecordThatDoesNotReadBackIsStoredOnlyOnce) {
    // Something spoils the text right after the first store, so the second read fails too.
    Data::OnSave += [] { PlayerPrefs::Store().SetSecureString("SaveData", "{spoilt"); };
    Engine::LogCapture log;
    auto r = Data::Load<Rec>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "Player");
    EXPECT_EQ(saves, 1) << "OnSave once, as on any first run";
    // The first read finds nothing and the second finds spoilt text. Load then returns the default
    // it already has and does not store it again, which could go on without end.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(log.Contains("did not read back"));
}

TEST_F(DataTest, ASaveThatCannotReachTheDiskIsReportedAndLoadDoesNotLoop) {
    PlayerPrefs::Store();  // opened before the disk goes bad
    // A directory with something in it now has the name of the preferences file, so the store can
    // no longer write there.
    std::filesystem::create_directories(dir.Path() / PlayerPrefs::FileName / "blocker");
    Engine::LogCapture log;
    auto r = Data::Load<Rec>();
    ASSERT_TRUE(r) << "the default record still comes back";
    // After the failed save there is no second read; it would find nothing again and lead to
    // another save.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves, 0) << "no OnSave for a save that did not finish";
    EXPECT_TRUE(log.Contains("did not reach the disk"));
    EXPECT_FALSE(Data::Save(Rec{}));
}
