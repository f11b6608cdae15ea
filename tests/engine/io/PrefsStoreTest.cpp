#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/Files.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace Engine;

namespace {
class PrefsStoreTest : public ::testing::Test {
protected:
    RoadvexTest::TempDataFolder dir;
    fs::path file = dir.Path() / "prefs.dat";
    fs::path keyFile = dir.Path() / "prefs.key";

    void WriteSample() {
        PrefsStore s(file, keyFile);
        s.Load();
        s.SetInt("xQuality", 2);
        s.SetFloat("volume", 0.25f);
        s.SetString("ui-gameplay", "{\"a\":1}");
        s.SetSecureString("SaveData", "{\"Coin\":100}");
        s.SetSecureString("xQuality", "secure copy");
        ASSERT_TRUE(s.Save());
    }
};
} // namespace

TEST_F(PrefsStoreTest, BothSectionsSurviveAReloadAndStayApart) {
    WriteSample();
    PrefsStore s(file, keyFile);
    s.Load();
    EXPECT_EQ(s.GetInt("xQuality"), 2);
    EXPECT_EQ(s.GetSecureString("xQuality"), "secure copy");
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f);
    EXPECT_EQ(s.GetString("ui-gameplay"), "{\"a\":1}");
    EXPECT_EQ(s.GetSecureString("SaveData"), "{\"Coin\":100}");
    EXPECT_FALSE(s.HasKey("SaveData"));

    // A key read with another type answers the default.
    EXPECT_EQ(s.GetInt("ui-gameplay", -1), -1);
    EXPECT_EQ(s.GetString("xQuality", "d"), "d");

    s.DeleteKey("xQuality");
    EXPECT_FALSE(s.HasKey("xQuality"));
    EXPECT_TRUE(s.HasSecureKey("xQuality"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("volume"));
    EXPECT_TRUE(s.HasSecureKey("SaveData"));

    // Nothing of the values is readable in the file.
    auto raw = Files::ReadText(file);
    EXPECT_EQ(raw->find("Coin"), std::string::npos);
    EXPECT_EQ(raw->find("xQuality"), std::string::npos);
}

TEST_F(PrefsStoreTest, KeyFileIsOwnerOnlyAndTheEnvironmentKeyWins) {
    WriteSample();
    struct stat st {};
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    auto key = Base64::Encode(SecureRandom::Bytes(32));
    ::setenv(PrefsStore::KeyEnvironment, key.c_str(), 1);
    fs::path other = dir.Path() / "env.dat";
    {
        PrefsStore s(other, dir.Path() / "env.key");
        s.Load();
        s.SetInt("n", 7);
        ASSERT_TRUE(s.Save());
    }
    EXPECT_FALSE(Files::Exists(dir.Path() / "env.key"));
    {
        PrefsStore s(other, dir.Path() / "env.key");
        s.Load();
        EXPECT_EQ(s.GetInt("n"), 7);
    }
    ::unsetenv(PrefsStore::KeyEnvironment);
}

TEST_F(PrefsStoreTest, UnreadableFilesAreMovedAsideAndTheGameStartsOnDefaults) {
    using Damage = std::function<void()>;
    struct Case { const char* name; Damage damage; } cases[] = {
        {"truncated", [&] { auto d = *Files::ReadAll(file); d.resize(d.size() / 2); Files::WriteAtomic(file, d); }},
        {"bit-flipped", [&] { auto d = *Files::ReadAll(file); d[d.size() - 20] ^= 0x10; Files::WriteAtomic(file, d); }},
        {"foreign", [&] { Files::WriteAtomic(file, std::string_view("{\"plain\":{},\"secure\":{}}")); }},
        {"empty", [&] { Files::WriteAtomic(file, std::string_view("")); }},
        {"another key", [&] { Files::WriteAtomic(keyFile, Base64::Encode(SecureRandom::Bytes(32))); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().string().find(".corrupt") != std::string::npos) fs::remove(e.path());
        WriteSample();
        auto before = *Files::ReadAll(file);
        c.damage();
        auto damaged = Files::ReadAll(file);
        LogCapture log;
        PrefsStore s(file, keyFile);
        s.Load();
        EXPECT_FALSE(s.HasKey("xQuality"));
        EXPECT_FALSE(s.HasSecureKey("SaveData"));
        EXPECT_TRUE(log.Contains("Preference store")) << "no log line";
        EXPECT_TRUE(log.Contains(".corrupt"));
        EXPECT_FALSE(Files::Exists(file));
        EXPECT_EQ(Files::ReadAll(fs::path(file.string() + ".corrupt")), damaged) << "the damaged file is kept";
        // And the store works again from here.
        s.SetInt("fresh", 1);
        ASSERT_TRUE(s.Save());
        PrefsStore again(file, keyFile);
        again.Load();
        EXPECT_EQ(again.GetInt("fresh"), 1);
        (void)before;
    }
}

TEST(PlayerPrefs, FollowsTheDataFolder) {
    RoadvexTest::TempDataFolder a;
    PlayerPrefs::SetInt("k", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(Files::Exists(a.Path() / PlayerPrefs::FileName));
    {
        RoadvexTest::TempDataFolder b;
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    }
    DataFolder::SetPath(a.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}
