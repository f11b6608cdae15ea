/*
 * Checks how the player record is created, cached, saved, replaced and deleted. Player::ins()
 * hands out the cached record, the save calls write it to the secure store under SaveData, and
 * Restart() makes the next access read from there. Values checked after a Restart() therefore show
 * what was really stored, while those checked before it may exist in memory only. CloudSpy stands
 * in for the cloud and keeps the texts sent to it.
 */
#include "game/core/Player.h"

#include "SaveFixture.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/AssetCarSave.h"
#include "game/core/Profile.h"
#include "game/core/StPlayerPrefs.h"

#include <climits>

using namespace Game;
using RoadvexTest::SaveTest;

namespace {
// Keeps manual and automatic saves apart, so a test can tell which route a text took as well as
// how many arrived.
struct CloudSpy : CloudSaveTarget {
    std::vector<std::string> manual, automatic;
    void SaveGameManuel(const std::string& t) override { manual.push_back(t); }
    void SaveGameAuto(const std::string& t) override { automatic.push_back(t); }
};
} // namespace

TEST_F(SaveTest, FirstStartSetsUpTheRecordAndASecondStartChangesNothing) {
    // The country comes from the device, the language from the game's own localisation.
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // The language must be set before the first ins(), which fills in the record. Switching to
    // English afterwards shows that the record keeps the language it was created with.
    Engine::Localization::SetLanguage("Turkish");
    auto& p = Player::ins();
    Engine::Localization::SetLanguage("English");
    EXPECT_EQ(p.Coin, 100);
    EXPECT_EQ(p.Level, 1);
    EXPECT_FLOAT_EQ(p.Settings.MusicValue, 0.5f);
    EXPECT_FLOAT_EQ(p.Settings.SoundValue, 0.5f);
    EXPECT_EQ(p.FirstRuns, std::vector<std::string>{"startup"});
    EXPECT_EQ(p.Country, "DE");
    EXPECT_EQ(p.Language, "TR");
    // Reads the store instead of the object, which proves that the first start saved the record
    // without a call to Save.
    std::string stored = Engine::PlayerPrefs::Store().GetSecureString("SaveData");
    EXPECT_NE(stored.find("\"Coin\":100"), std::string::npos);

    Restart();
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Player::GetString(), stored) << "the second start reads it back and sets nothing up";
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetSecureString("SaveData"), stored);
    ::unsetenv("LANG");
}

TEST_F(SaveTest, ASavedRecordBecomesTheCachedRecord) {
    Player::ins();
    auto other = std::make_shared<Player>();
    other->Name = "Other";
    // The same mark a first start leaves, so after the restart this counts as a record already set
    // up.
    other->FirstRuns = {"startup"};
    EXPECT_TRUE(Player::SavePlayer(other, false, false));
    EXPECT_EQ(&Player::ins(), other.get()) << "the very record, not a copy";
    other->Coin = 321;
    EXPECT_EQ(Player::ins().Coin, 321);
    Player::Save(false, false);
    Restart();
    EXPECT_EQ(Player::ins().Name, "Other");
    EXPECT_EQ(Player::ins().Coin, 321);
}

TEST_F(SaveTest, IsFirstRunIsRememberedOnlyOnceSaved) {
    EXPECT_TRUE(Player::IsFirstRun("X"));
    EXPECT_FALSE(Player::IsFirstRun("X"));
    Restart();
    // This call marks X again in the freshly loaded record, and the Save that follows stores that
    // mark.
    EXPECT_TRUE(Player::IsFirstRun("X")) << "no save in between";
    Player::Save(false, false);
    Restart();
    EXPECT_FALSE(Player::IsFirstRun("X"));
}

TEST_F(SaveTest, CloudCopyGoesOnlyWhereTheRulesAllow) {
    CloudSpy spy;
    Player::ins();
    Player::Save(true, false);  // adapter absent: skipped without a word
    // The function returns the address of a local spy, so it must not stay installed beyond this
    // test; the replacement further down sees to that.
    Player::cloudSaves = [&]() -> CloudSaveTarget* { return &spy; };
    Player::Save(true, false);
    EXPECT_TRUE(spy.automatic.empty()) << "terms not accepted";
    Player::ins().Policy = true;
    Player::Save(true, false);
    EXPECT_EQ(spy.automatic.size(), 1u);
    Player::Save(false, true);
    ASSERT_EQ(spy.manual.size(), 1u);
    EXPECT_NE(spy.manual[0].find("\"Policy\":true"), std::string::npos);
    Player::cloudSaves = [] { return static_cast<CloudSaveTarget*>(nullptr); };
    Player::Save(false, true);
    EXPECT_EQ(spy.manual.size(), 1u);
}

TEST_F(SaveTest, CountersRefuseToLeaveTheirRange) {
    // An amount that would leave the range is refused whole, not clamped: INT32_MAX - 2 plus 5
    // stays at INT32_MAX - 2. Landing exactly on either limit is allowed.
    struct Case { const char* name; int32_t start; int32_t amount; int32_t expected; } cases[] = {
        {"below zero", 0, -1, 0},
        {"past the maximum", INT32_MAX - 2, 5, INT32_MAX - 2},
        {"to the maximum", INT32_MAX - 5, 5, INT32_MAX},
        {"down to zero", 3, -3, 0},
    };
    for (auto& c : cases) {
        Player::ins().Level = c.start;
        Player::AddLevel(c.amount);
        EXPECT_EQ(Player::ins().Level, c.expected) << c.name;
        Player::ins().Coin = c.start;
        Player::AddCoin(c.amount);
        EXPECT_EQ(Player::ins().Coin, c.expected) << c.name;
        Player::ins().Star = c.start;
        // AddStar reports whether the amount was accepted: false for the first two rows, true for
        // the last two.
        EXPECT_EQ(Player::AddStar(c.amount), c.expected != c.start || c.amount == 0) << c.name;
    }
    Player::ins().Score = 0;
    Player::AddScore(7);
    Restart();
    EXPECT_EQ(Player::ins().Score, 7) << "a counter change is saved";
}

TEST_F(SaveTest, SetPlayerReplacesOnlyWithAReadableRecord) {
    Player::ins().Coin = 55;
    Engine::LogCapture log;
    Player::SetPlayer("");
    // Neither empty nor malformed text may touch the cached record, so Coin stays at 55.
    Player::SetPlayer("{not json");
    EXPECT_EQ(Player::ins().Coin, 55);
    EXPECT_TRUE(log.Contains("not a player record"));
    Player::SetPlayer(R"({"Coin":9,"Name":"Cloud","SocialPass":"hunter2","FirstRuns":["startup"]})");
    EXPECT_EQ(Player::ins().Coin, 9);
    EXPECT_EQ(Player::ins().Name, "Cloud");
    Restart();
    EXPECT_EQ(Player::ins().Coin, 9) << "stored locally";
}

TEST_F(SaveTest, ThePasswordFieldNeverHoldsOrWritesAPassword) {
    // Seeds the store before the first ins(), so the field has to be dropped while loading. The
    // later assignment covers the other route, from memory to the store.
    Engine::PlayerPrefs::Store().SetSecureString("SaveData", R"({"SocialPass":"hunter2","SocialMail":"a@b.c"})");
    EXPECT_EQ(Player::ins().SocialPass, "");
    EXPECT_EQ(Player::ins().SocialMail, "a@b.c");
    Player::ins().SocialPass = "typed in";
    Player::Save(false, false);
    EXPECT_EQ(Player::GetString().find("typed in"), std::string::npos);
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetSecureString("SaveData").find("hunter2"), std::string::npos);
}

TEST_F(SaveTest, DeletePlayerForgetsProgressAndItsFiles) {
    Player::ins().Coin = 777;
    AssetCarSave car(2);
    car.owned = true;
    car.Save(false);
    Profile profile;
    profile.pPicB = std::vector<uint8_t>{1};
    profile.Save();
    // A control entry: deletion must pick out the player's own files and leave others in the same
    // storage alone.
    StPlayerPrefs::Set("Unrelated", {1});
    Player::DeletePlayer();
    EXPECT_FALSE(Engine::Files::Exists(StPlayerPrefs::Path("CarSave_2")));
    EXPECT_FALSE(Engine::Files::Exists(StPlayerPrefs::Path("Profile")));
    EXPECT_TRUE(Engine::Files::Exists(StPlayerPrefs::Path("Unrelated")));
    Restart();
    EXPECT_EQ(Player::ins().Coin, 100) << "a fresh first run";
    AssetCarSave again(2);
    again.Load();
    EXPECT_FALSE(again.owned);
}

TEST(PlayerSettingsRuntime, BuildIsTheAndroidOne) { EXPECT_EQ(PlayerSettingsRuntime::Build(), 110); }

TEST_F(SaveTest, StoreOperationsChangeTheCachedRecordAndSaveIt) {
    PlayerStore::AddPlayerItem("noads");
    // Adding an owned item again must not list it twice.
    PlayerStore::AddPlayerItem("noads");
    PlayerStore::AddPlayerItem("vip");
    PlayerStore::SetSubscription(true);
    PlayerStore::SetAdDisabled(true);
    // There is no Save call before this restart, so each store operation has to save its own
    // change.
    Restart();
    auto& s = Player::ins().Store;
    EXPECT_EQ(s.BuyedItems, (std::vector<std::string>{"noads", "vip"}));
    EXPECT_TRUE(s.Subscription);
    EXPECT_TRUE(s.AdDisabled);
    EXPECT_EQ(s.SubscriptionNextGiftTime, Engine::DateTime::Zero());
}
