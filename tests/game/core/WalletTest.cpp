/*
 * Drives the wallet through spending, rewards, scores, language choice, quality and resets,
 * checking both its live fields and what reached the saved data. SetUp loads small language tables
 * and boots a scene; the tests then call the wallet directly, let simulated time pass, and read
 * the popup, the cash sound and the captured log as evidence. Saved state sits outside the
 * runtime, in the preferences and a static cache, so starting over takes more than a runtime
 * reset: Restart saves, resets, forgets the cache, reloads and boots again, in that order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/ArrayEx.h"
#include "game/core/MnAssets.h"
#include "game/core/AudioSourceX.h"
#include "game/core/MnAudio.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/MnQuality.h"
#include "game/core/Player.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// A first scene's worth of managers on a fresh data folder: debug log, popup, audio with a
// cash sound, quality (its automatic level set by the test), and the wallet.
class WalletTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    LogCapture log;
    MnPlayer* wallet = nullptr;
    MnPopup* popup = nullptr;
    MnAudio* audio = nullptr;
    std::string oldLang;

    void SetUp() override {
        EngineTest::SetUp();
        // getenv returns null when the variable is unset, and a string cannot be made from null.
        // The text is copied because the setenv below may replace it.
        if (const char* l = std::getenv("LANG")) oldLang = l;
        ::setenv("LANG", "en_US.UTF-8", 1);
        Player::ForgetCache();
        Localization::Clear();
        // Turkish has one entry, enough for the language to count as known; German is left out so
        // that a device set to it falls back to English.
        Localization::LoadTable(Json::parse(R"({
            "English": {"Warning": "Warning", "YouRewarded0Cash": "You got {0} cash!", "YouRewarded0Gold": "You got {0} gold!",
                        "YourDeviceLow": "Low device", "YouMayPlayLow": "Play on low"},
            "Turkish": {"Warning": "Uyarı"}})"));
        Localization::SetLanguage("English");
        Boot(2);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
        Localization::Clear();
        Localization::SetLanguage("English");
        ::setenv("LANG", oldLang.c_str(), 1);
    }

    // As the start scene does; `autoLevel` stands for the device's strength.
    void Boot(int autoLevel) {
        GameObject::Create("Debug")->AddComponent<MnDebug>()->debugMode = true;
        auto* go = GameObject::Create("Popup");
        popup = go->AddComponent<MnPopup>();
        popup->refPopup0 = GameObject::Create("One", go->transform())->AddComponent<MenuRefs>();
        // Hidden to begin with, so popupShown() turning true means something opened it.
        popup->refPopup0->gameObject()->SetActive(false);
        popup->headerLabel = GameObject::Create("Header", go->transform())->AddComponent<UI::TextGraphic>();
        popup->infoLabel = GameObject::Create("Info", go->transform())->AddComponent<UI::TextGraphic>();
        audio = MnAudio::ins();
        auto* sound = GameObject::Create("CashShot");
        // 4410 samples at 44100 Hz make a 0.1 s clip, still playing when a test asks straight
        // after the call.
        sound->AddComponent<AudioSource>()->SetClip(std::make_shared<AudioClip>("cash", 1, 44100, std::vector<float>(4410, 0.1f)));
        audio->cashShot = sound->AddComponent<AudioSourceX>();
        // Must be set before the frame below: start-up turns level 0 into the weak-device notice,
        // while 2 stays quiet.
        MnQuality::ins()->autoLevel = autoLevel;
        wallet = MnPlayer::ins();
        Frames(1);  // the wallet's start-up
    }
    // A clean quit (the application manager flushes the preferences) and a new start.
    void Restart(int autoLevel) {
        PlayerPrefs::Save();
        Runtime::Reset();
        Player::ForgetCache();
        // Reads back what Save stored; without that Save first, unsaved changes would be lost
        // here.
        PlayerPrefs::Reload();
        Boot(autoLevel);
    }
    bool popupShown() const { return popup->refPopup0->gameObject()->activeSelf(); }
    bool cashSound() const { return audio->cashShot->source->isPlaying(); }
    // Loads into a new PlayerSave instead of reading the wallet's copy, so it tells what was
    // saved.
    static int StoredCash() { return PlayerSave().Load().cash; }
};

TEST_F(WalletTest, StartUpLoadsTheDefaultsAndGivesANickname) {
    EXPECT_EQ(wallet->playerSave.cash, 5000);
    // rfind from position 0 can match only at the very start, so 0 means the name begins with
    // "GS".
    EXPECT_EQ(wallet->playerSave.nick.rfind("GS", 0), 0u);
    EXPECT_TRUE(log.Contains("SetInitialLanguage: ENGLISH"));
}

TEST_F(WalletTest, SpendingNeverTakesTheBalanceBelowZero) {
    struct Case {
        int32_t balance, amount;
        bool ok;
        int32_t after;
    } cases[] = {
        {400, -500, false, 400},
        {400, -400, true, 0},
        {400, 100, true, 500},
        {INT32_MAX - 10, 20, false, INT32_MAX - 10},   // would pass the 32-bit counter
        {INT32_MAX - 10, 10, true, INT32_MAX},
    };
    for (auto c : cases) {
        wallet->playerSave.cash = c.balance;
        // Silence and an empty log, so that sound and messages found below belong to this row.
        audio->cashShot->Stop();
        log.Clear();
        // The arguments are amount, reward popup, delay in seconds and sound. 400 - 500 would be
        // -100 and is refused; 400 - 400 = 0 is still allowed.
        EXPECT_EQ(wallet->AddCash(c.amount, false, 0, true), c.ok) << c.balance << c.amount;
        EXPECT_EQ(wallet->playerSave.cash, c.after);
        EXPECT_EQ(cashSound(), c.ok);
        EXPECT_TRUE(log.Contains("AddCash: " + std::to_string(c.amount)));
        EXPECT_EQ(log.Contains("Total Cash: " + std::to_string(c.after)), c.ok);
        // The overflow row is refused too, but without this message: it is not a lack of money.
        EXPECT_EQ(log.Contains("NotEnoughMoney"), c.amount < 0 && !c.ok);
        if (c.ok) EXPECT_EQ(StoredCash(), c.after) << "saved at once";
    }
}

TEST_F(WalletTest, GoldPlaysTheCashSoundAlwaysAndShowsItsRewardText) {
    wallet->playerSave.gold = 5;
    EXPECT_TRUE(wallet->AddGold(3, false, 0));
    EXPECT_EQ(wallet->playerSave.gold, 8);
    EXPECT_TRUE(cashSound());
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(wallet->AddGold(2, true, 0));
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popup->headerLabel->text(), "Warning");
    EXPECT_EQ(popup->infoLabel->text(), "You got 2 gold!");
    EXPECT_FALSE(wallet->AddGold(-20, false, 0));
    EXPECT_TRUE(log.Contains("NotEnoughGold"));
    EXPECT_EQ(wallet->playerSave.gold, 10);
}

TEST_F(WalletTest, ADelayedRewardArrivesLaterWithItsPopup) {
    wallet->playerSave.cash = 400;
    // True means accepted, not paid: the balance changes when the 2 s are over. The waits of 1.9 s
    // and 0.2 s fall on either side of that moment.
    EXPECT_TRUE(wallet->AddCash(100, true, 2, false));
    EXPECT_EQ(wallet->playerSave.cash, 400);
    Seconds(1.9f);
    EXPECT_EQ(wallet->playerSave.cash, 400);
    EXPECT_FALSE(popupShown());
    Seconds(0.2f);
    EXPECT_EQ(wallet->playerSave.cash, 500);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popup->infoLabel->text(), "You got 100 cash!");
    EXPECT_FALSE(cashSound());
}

TEST_F(WalletTest, ADelayedSpendTheBalanceCannotCoverIsRefusedAtOnce) {
    wallet->playerSave.cash = 400;
    // 400 cannot cover 500, so nothing is queued; the 300 spend below is, and leaves 100 after its
    // 3 s.
    EXPECT_FALSE(wallet->AddCash(-500, false, 3, true));
    EXPECT_TRUE(log.Contains("NotEnoughMoney"));
    EXPECT_EQ(wallet->pendingCount(), 0);
    EXPECT_TRUE(wallet->AddCash(-300, false, 3, true));
    Seconds(3.1f);
    EXPECT_EQ(wallet->playerSave.cash, 100);
}

TEST_F(WalletTest, PendingRewardsArePaidOnQuitAndPendingSpendsDropped) {
    wallet->playerSave.cash = 1000;
    // Neither 10 s delay runs out before the quit. The reward is paid early, 1000 + 250 = 1250,
    // and the spend of 100 is forgotten.
    wallet->AddCash(250, true, 10, true);
    wallet->AddCash(-100, false, 10, true);
    Application::Quit();
    Frames(2);
    EXPECT_EQ(wallet->playerSave.cash, 1250);
    EXPECT_FALSE(popupShown()) << "paid quietly";
    EXPECT_EQ(StoredCash(), 1250);

    Restart(2);
    EXPECT_EQ(wallet->playerSave.cash, 1250);
    wallet->AddGold(7, false, 30);
    // The wallet pointer dangles from here, so the check reads the save: 5 gold from the defaults
    // plus the pending 7.
    Object::DestroyImmediate(wallet->gameObject());
    EXPECT_EQ(PlayerSave().Load().gold, 12) << "a manager destroyed first pays too";
}

TEST_F(WalletTest, ScoreAddsSavesAndReportsToTheLeaderboardWhenThereIsOne) {
    int reported = -1;
    wallet->AddScore(40);
    MnPlayer::reportScore = [&](int32_t total) { reported = total; };
    wallet->AddScore(60);
    // The callback is static and captures a local by reference, so it has to be cleared before the
    // test returns. It was given the total, 40 + 60, not the last 60.
    MnPlayer::reportScore = nullptr;
    EXPECT_EQ(reported, 100);
    EXPECT_EQ(PlayerSave().Load().score, 100);
}

TEST_F(WalletTest, CareerResultsUnlockTheNextLevelByItsRecordsIdAndKeepTheBest) {
    auto* assets = MnAssets::ins();
    assets->dbLevels = std::make_shared<DBM0>();
    for (int i = 0; i < 10; ++i) {
        auto* level = GameObject::Create("Level" + std::to_string(i))->AddComponent<AssetMainM>();
        level->id = uint8_t(20 + i);  // ids differ from positions
        assets->dbLevels->assets.emplace_back(level);
    }
    assets->gameMode.mode = "Endless";
    EXPECT_FALSE(wallet->SetScore(true, 4, 900));
    assets->gameMode.mode = "Career";
    EXPECT_FALSE(wallet->SetScore(false, 4, 900));
    EXPECT_FALSE(wallet->levelSave.score.has_value()) << "nothing stored for a loss";

    struct Case {
        int cur, max, missionBest, score;
        bool result;
        int maxAfter, bestAfter;
        int unlockedId;  // -1: nothing unlocked
    } cases[] = {
        {2, 2, 0, 500, true, 3, 500, 23},
        {2, 5, 0, 500, true, 5, 500, -1},
        {2, 5, 900, 900, true, 5, 900, -1},
        {2, 5, 1000, 900, false, 5, 1000, -1},
        {9, 9, 0, 10, true, 9, 10, -1},  // the last level unlocks nothing past the table
    };
    for (auto c : cases) {
        // A new record per row. In the first row level 2 equals the highest reached, so level 3
        // opens and its id 23 is unlocked; replaying 2 with 5 already reached opens nothing. An
        // equal score of 900 still counts as a success, while a lower one does not replace 1000.
        wallet->levelSave = LevelSave();
        wallet->levelSave.curLevel = c.cur;
        wallet->levelSave.maxLevel = c.max;
        if (c.missionBest) ArrayEx::Set(wallet->levelSave.score, 4, c.missionBest, false);
        EXPECT_EQ(wallet->SetScore(true, 4, c.score), c.result) << c.cur << "/" << c.max << "/" << c.missionBest;
        EXPECT_EQ(wallet->levelSave.maxLevel, c.maxAfter);
        EXPECT_EQ(ArrayEx::Get(wallet->levelSave.score, 4), c.bestAfter);
        bool anyUnlocked = wallet->levelSave.unlocked.has_value();
        EXPECT_EQ(anyUnlocked, c.unlockedId >= 0);
        if (c.unlockedId >= 0) {
            EXPECT_TRUE(ArrayEx::Get(wallet->levelSave.unlocked, c.unlockedId));
            // The list is indexed by id, so reaching 23 takes 24 entries.
            EXPECT_EQ(wallet->levelSave.unlocked->size(), size_t(c.unlockedId + 1));
        }
        EXPECT_EQ(LevelSave().Load().maxLevel, c.maxAfter) << "saved";
    }
}

TEST_F(WalletTest, TheLanguageIsPickedOncePerInstallation) {
    struct Case {
        const char* lang;
        const char* expected;
        bool warned;
    } cases[] = {{"tr_TR.UTF-8", "Turkish", false}, {"de_DE.UTF-8", "English", true}};
    for (auto c : cases) {
        PlayerPrefs::DeleteKey("LangSet");
        // Starting from Turkish makes the fall back to English in the German row a visible change.
        Localization::SetLanguage("Turkish");
        ::setenv("LANG", c.lang, 1);
        log.Clear();
        wallet->SetInitialLanguage();
        EXPECT_EQ(Localization::language(), c.expected) << c.lang;
        EXPECT_EQ(log.Contains("Language not found: "), c.warned) << c.lang;
        EXPECT_EQ(PlayerPrefs::GetInt("LangSet"), 1);
    }
    // Once set, a later start leaves the player's choice alone.
    Localization::SetLanguage("English");
    ::setenv("LANG", "tr_TR.UTF-8", 1);
    wallet->SetInitialLanguage();
    EXPECT_EQ(Localization::language(), "English");
    // The log was last cleared before the German row, so this entry comes from the call above: the
    // device language is still noted, though not applied.
    EXPECT_TRUE(log.Contains("SetInitialLanguage: TURKISH"));
}

TEST_F(WalletTest, AWeakDeviceHearsAboutItOnceAcrossRestarts) {
    Restart(0);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popup->headerLabel->text(), "Low device");
    EXPECT_EQ(popup->infoLabel->text(), "Play on low");
    EXPECT_EQ(wallet->playerSave.quality, QualitySettings::names()[0]);
    EXPECT_TRUE(log.Contains("SetQualityLevelNow:0"));
    Restart(0);
    EXPECT_FALSE(popupShown());

    // Without a popup to show it, the notice waits for a start that has one.
    PlayerPrefs::DeleteKey("QualityLow");
    Runtime::Reset();
    Player::ForgetCache();
    MnQuality::ins()->autoLevel = 0;
    MnPlayer::ins();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("QualityLow"), 0);
}

TEST_F(WalletTest, AChosenQualityIsKeptAndTheAutomaticOneUsedUntilThen) {
    Restart(2);
    EXPECT_EQ(wallet->playerSave.quality, QualitySettings::names()[2]);
    EXPECT_FALSE(popupShown());
    // Marks the quality as chosen by the player; after that the stored "Medium", level 1, wins
    // over the automatic level 2.
    PlayerPrefs::SetInt("QualitySet", 1);
    wallet->playerSave.quality = "Medium";
    wallet->Save();
    Restart(2);
    EXPECT_EQ(wallet->playerSave.quality, "Medium");
    EXPECT_EQ(MnQuality::ins()->curLevel, 1);
}

TEST_F(WalletTest, AResetWipesEverythingAndTheNextStartIsAFirstRun) {
    wallet->AddCash(-1000, false, 0, false);
    PlayerPrefs::SetInt("LangSet", 1);
    Player::ins().Policy = true;
    Player::Save(false, false);
    PlayerPrefs::SetInt("ResetGame", 1);
    PlayerPrefs::Save();

    Runtime::Reset();
    Player::ForgetCache();
    PlayerPrefs::Reload();
    // Has to run after the reload, which brings the ResetGame request back, and before Boot, which
    // would load the old save of 4000 cash.
    MnPlayer::ResetGame();
    EXPECT_FALSE(PlayerPrefs::HasKey("ResetGame"));
    EXPECT_FALSE(PlayerPrefs::HasKey("LangSet"));
    Boot(2);
    EXPECT_EQ(wallet->playerSave.cash, 5000);
    EXPECT_FALSE(Player::ins().Policy);

    // Without the key nothing is touched.
    wallet->AddCash(-1, false, 0, false);
    MnPlayer::ResetGame();
    EXPECT_EQ(StoredCash(), 4999);
}

} // namespace
