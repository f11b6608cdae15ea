#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/crypto/AesGcm.h"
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

TEST(PrefsStoreSafety, DamageFallsBackToThePreviousCopyAndNothingIsReplacedOnAGuess) {
    enum Outcome { Previous, Defaults, Refused };
    using Damage = std::function<void(const fs::path& file, const fs::path& key)>;
    auto flip = [](size_t fromEnd) {
        return [fromEnd](const fs::path& f, const fs::path&) {
            auto d = *Files::ReadAll(f);
            d[d.size() - fromEnd] ^= 0x10;
            Files::WriteAtomic(f, d);
        };
    };
    struct Case { const char* name; int generations; Damage damage; Outcome outcome; const char* logLine; } cases[] = {
        {"truncated", 2, [](auto& f, auto&) { auto d = *Files::ReadAll(f); d.resize(d.size() / 2); Files::WriteAtomic(f, d); },
         Previous, "read the previous copy"},
        {"one flipped byte", 2, flip(20), Previous, "fails authentication"},
        {"flipped key fingerprint", 2, [](auto& f, auto&) { auto d = *Files::ReadAll(f); d[6] ^= 1; Files::WriteAtomic(f, d); },
         Previous, "read the previous copy"},
        {"not a preference file", 2, [](auto& f, auto&) { Files::WriteAtomic(f, std::string_view("{\"plain\":{}}")); },
         Previous, "not a preference file"},
        {"empty", 2, [](auto& f, auto&) { Files::WriteAtomic(f, std::string_view("")); }, Previous, "read the previous copy"},
        {"one flipped byte, no previous copy", 1, flip(20), Defaults, "starting on defaults"},
        {"another key", 2, [](auto&, auto& k) { Files::WriteAtomic(k, Base64::Encode(SecureRandom::Bytes(32))); },
         Refused, "made with another key"},
        {"key missing", 2, [](auto&, auto& k) { fs::remove(k); }, Refused, "is missing"},
        {"key damaged", 2, [](auto&, auto& k) { Files::WriteAtomic(k, std::string_view("not a key\n")); },
         Refused, "does not hold a key"},
        {"key path a folder", 2, [](auto&, auto& k) { fs::remove(k); fs::create_directories(k / "x"); },
         Refused, "cannot be read"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoadvexTest::TempDataFolder dir;
        fs::path file = dir.Path() / "prefs.dat", keyFile = dir.Path() / "prefs.key";
        for (int g = 1; g <= c.generations; ++g) {
            PrefsStore s(file, keyFile);
            s.Load();
            s.SetInt("xQuality", 2);
            s.SetSecureString("SaveData", "{\"Coin\":100}");
            s.SetInt("generation", g);
            ASSERT_TRUE(s.Save());
        }
        c.damage(file, keyFile);
        auto damagedFile = Files::ReadAll(file);
        auto damagedKey = Files::ReadAll(keyFile);

        LogCapture log;
        PrefsStore s(file, keyFile);
        s.Load();
        EXPECT_EQ(log.Count("Preference store"), 1u) << "one line about it";
        EXPECT_TRUE(log.Contains(c.logLine)) << (log.Lines().empty() ? "" : log.Lines()[0]);
        fs::path aside = file.string() + ".corrupt";
        switch (c.outcome) {
        case Previous:
            EXPECT_EQ(s.GetInt("xQuality"), 2);
            EXPECT_EQ(s.GetSecureString("SaveData"), "{\"Coin\":100}");
            EXPECT_EQ(s.GetInt("generation"), 1) << "the generation before";
            EXPECT_EQ(Files::ReadAll(aside), damagedFile) << "the damaged file is kept aside";
            break;
        case Defaults:
            EXPECT_FALSE(s.HasKey("xQuality"));
            EXPECT_EQ(Files::ReadAll(aside), damagedFile);
            break;
        case Refused:
            EXPECT_FALSE(s.HasKey("xQuality"));
            EXPECT_TRUE(s.Problem());
            EXPECT_FALSE(s.Save()) << "every save refused";
            EXPECT_TRUE(log.Contains("not saved"));
            EXPECT_FALSE(Files::Exists(aside)) << "nothing moved";
            EXPECT_EQ(Files::ReadAll(file), damagedFile) << "the store is left as it was";
            EXPECT_EQ(Files::ReadAll(keyFile), damagedKey) << "the key file is never replaced";
            continue;
        }
        // The store works again from here, and keeps a previous copy from now on.
        s.SetInt("fresh", 1);
        ASSERT_TRUE(s.Save());
        ASSERT_TRUE(s.Save());
        PrefsStore again(file, keyFile);
        again.Load();
        EXPECT_EQ(again.GetInt("fresh"), 1);
        EXPECT_TRUE(Files::Exists(Files::PreviousPath(file)));
    }
}

TEST_F(PrefsStoreTest, AFileOfTheOldFormatStillOpensAndIsRewrittenInTheNewOne) {
    WriteSample();
    PrefsStore s(file, keyFile);
    s.Load();
    // Re-seal the body as the first format did: no key fingerprint in the header.
    auto data = *Files::ReadAll(file);
    auto key = *Base64::Decode(*Files::ReadText(keyFile));
    std::vector<uint8_t> nonce(data.begin() + 13, data.begin() + 25);
    auto body = AesGcm::Open(key, nonce, std::span(data).first(13), std::span(data).subspan(25));
    ASSERT_TRUE(body);
    std::vector<uint8_t> v1 = {'R', 'V', 'X', 'P', 1};
    v1.insert(v1.end(), nonce.begin(), nonce.end());
    auto sealed = AesGcm::Seal(key, nonce, std::span(v1).first(5), *body);
    v1.insert(v1.end(), sealed->begin(), sealed->end());
    Files::WriteAtomic(file, v1);

    PrefsStore old(file, keyFile);
    old.Load();
    EXPECT_EQ(old.GetSecureString("SaveData"), "{\"Coin\":100}");
    ASSERT_TRUE(old.Save());
    EXPECT_EQ((*Files::ReadAll(file))[4], 2);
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
