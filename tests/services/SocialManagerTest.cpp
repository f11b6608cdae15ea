#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/LocalGamesService.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "services/ServiceFixture.h"
#include "services/SocialManager.h"

using namespace Engine;
using Engine::Sdk::LocalGamesService;
using Services::SocialManager;

namespace {

class CloudTest : public RoadvexTest::ServiceTest {
public:
    SocialManager* social = nullptr;
    UI::TextGraphic* header = nullptr;
    UI::TextGraphic* info = nullptr;
    std::optional<bool> result;

    void SetUp() override {
        ServiceTest::SetUp();
        Boot();
    }
    // A start of the game over the current data folder.
    void Boot() {
        auto* popup = GameObject::Create("Popup")->AddComponent<Game::MnPopup>();
        header = GameObject::Create("Header")->AddComponent<UI::TextGraphic>();
        info = GameObject::Create("Info")->AddComponent<UI::TextGraphic>();
        popup->headerLabel = header;
        popup->infoLabel = info;
        social = GameObject::Create("Social")->AddComponent<SocialManager>();
        Utilities::SettingsManager::ins();
        Game::Player::ins().Policy = true;
        Frames(1);
    }
    LocalGamesService& Games() { return dynamic_cast<LocalGamesService&>(Sdk::Services::GamesService()); }
    void SignIn() {
        Games().Initialize();
        Seconds(1);
    }
    void Fetch() {
        result.reset();
        social->FetchCloudData([this](bool ok) { result = ok; });
        Seconds(4);
    }
    int Cash() { return Game::MnPlayer::ins()->playerSave.cash; }
    void SetCash(int cash) {
        Game::MnPlayer::ins()->playerSave.cash = cash;
        Game::MnPlayer::ins()->Save();
    }
    // Puts a record straight into the cloud, as another phone would.
    void PutInCloud(const std::string& text) {
        std::optional<Sdk::SavedGameMetadata> game;
        Games().OpenSavedGame("GameData", [&](const std::string&, const Sdk::SavedGameMetadata& g) { game = g; });
        Seconds(0.5f);
        ASSERT_TRUE(game);
        Games().WriteSavedGame(*game, text, [](const std::string&, const Sdk::SavedGameMetadata&) {});
        Seconds(0.5f);
    }
    std::string Shown() const { return header->text() + "|" + info->text(); }
};

TEST_F(CloudTest, ASecondPhoneOnTheSameAccountTakesTheCopyAndKeepsItsOwnInABackup) {
    SignIn();
    SetCash(4321);
    Game::MnPlayer::ins()->levelSave.maxLevel = 7;
    Game::MnPlayer::ins()->Save();
    Game::Player::ins().mnCarSave[3] = std::vector<uint8_t>{1, 2, 3};
    Game::Player::Save(false, true);
    Seconds(1);
    EXPECT_EQ(Games().calls().Count("WriteSavedGame"), 1u);

    // Phone B: a fresh data folder holding only a copy of A's games-service folder.
    RoadvexTest::TempDataFolder b;
    std::filesystem::copy(dir.Path() / "games-service", b.Path() / "games-service", std::filesystem::copy_options::recursive);
    Runtime::Reset();
    Sdk::Services::Reset();
    Game::Player::ForgetCache();
    Boot();
    Game::MnPlayer::ins();
    ASSERT_NE(Cash(), 4321);
    Fetch();
    ASSERT_EQ(result, true);
    EXPECT_TRUE(social->LoadedByCloud());
    EXPECT_EQ(Cash(), 4321);
    EXPECT_EQ(Game::MnPlayer::ins()->levelSave.maxLevel, 7);
    EXPECT_EQ(Game::Player::ins().mnCarSave.count(3), 1u);
    ASSERT_FALSE(social->lastBackup().empty());
    EXPECT_EQ(social->lastBackup().parent_path(), b.Path());
    auto old = JsonRecord::FromText<Game::Player>(
        [&] { std::ifstream in(social->lastBackup()); return std::string(std::istreambuf_iterator<char>(in), {}); }(), "Player");
    ASSERT_TRUE(old.record);
    EXPECT_TRUE(old.record->mnCarSave.empty()) << "the backup is B's own old record";
}

TEST_F(CloudTest, ProgressSavedAfterTheLastCloudWriteSurvivesAFetch) {
    SignIn();
    SetCash(1000);
    Game::Player::Save(false, true);
    Seconds(1);
    SetCash(2500);  // local only: the cloud copy is older
    Fetch();
    EXPECT_EQ(result, true);
    EXPECT_EQ(Cash(), 2500);
    EXPECT_TRUE(social->lastBackup().empty());
    // The newer local record went up in its place.
    std::string cloud;
    Games().ReadSavedGame(*social->selectedSavedGame, [&](const std::string&, const std::string& d) { cloud = d; });
    Seconds(0.5f);
    auto parsed = JsonRecord::FromText<Game::Player>(cloud, "Player");
    ASSERT_TRUE(parsed.record && parsed.record->mnPlayerSave);
    EXPECT_EQ(parsed.record->mnPlayerSave, Game::Player::ins().mnPlayerSave);
}

TEST_F(CloudTest, ACopyFromANewerBuildIsRefused) {
    SignIn();
    SetCash(777);
    Game::Player copy;
    copy.Build = 111;
    PutInCloud(JsonRecord::ToText(copy));
    std::string before = Game::Player::GetString();
    Fetch();
    EXPECT_EQ(result, false);
    EXPECT_EQ(info->text(), "Cloud Version: 111 App Version: 110 Please upgrade to the new version.");
    EXPECT_EQ(Game::Player::GetString(), before);
    EXPECT_EQ(Cash(), 777);
}

struct FailureRow {
    const char* name;
    std::function<void(CloudTest&, LocalGamesService&)> arrange;
    std::string shown;  // header|text, "" for no message
    bool result;
};

void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }

class FailureTable : public CloudTest, public ::testing::WithParamInterface<FailureRow> {};

std::string Warning(const std::string& text) { return Localization::Get("Warning") + "|" + text; }

TEST_P(FailureTable, ShowsItsTextAndReportsItsResult) {
    const FailureRow& row = GetParam();
    std::string before = Game::Player::GetString();
    row.arrange(*this, Games());
    Fetch();
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(row.shown.empty() ? std::string("|") : row.shown, Shown());
    if (!row.result) EXPECT_EQ(Game::Player::GetString(), before) << "the local record is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Fetch, FailureTable,
    ::testing::Values(
        FailureRow{"NoNetwork", [](CloudTest&, LocalGamesService&) {
                       Application::internetReachability = NetworkReachability::NotReachable;
                   }, Warning(Localization::Get("NoInternet")), false},
        FailureRow{"SignInFailed", [](CloudTest&, LocalGamesService& g) { g.script().signInSucceeds = false; },
                   Warning(Localization::Get("CloudLoadFail") + " " + Localization::Get("PleaseTryAgain")), false},
        FailureRow{"ListingFailsOnceIsRetried", [](CloudTest& t, LocalGamesService& g) {
                       t.SignIn();
                       g.script().listingFailures = 1;
                   }, "", false},
        FailureRow{"ListingFailsTwice", [](CloudTest& t, LocalGamesService& g) {
                       t.SignIn();
                       g.script().listingFailures = 2;
                   }, Warning("saved games could not be listed"), false},
        FailureRow{"NoGameData", [](CloudTest& t, LocalGamesService&) { t.SignIn(); }, "", false},
        FailureRow{"OpenFails", [](CloudTest& t, LocalGamesService& g) {
                       t.SignIn();
                       t.PutInCloud(Game::Player::GetString());
                       g.SignOut();
                       t.SignIn();
                       g.script().openError = "disk gone";
                   }, Warning("Open saved game failed with error: disk gone"), false},
        FailureRow{"ReadFails", [](CloudTest& t, LocalGamesService& g) {
                       t.SignIn();
                       t.PutInCloud(Game::Player::GetString());
                       g.script().readError = "bad block";
                   }, Warning("Reading saved game data failed with error: bad block"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudTest, ACorruptCopyIsAReadFailureWithTheParseError) {
    SignIn();
    PutInCloud("{\"Coin\": 5, ");
    Fetch();
    EXPECT_EQ(result, false);
    EXPECT_EQ(header->text(), Localization::Get("Warning"));
    EXPECT_TRUE(info->text().starts_with("Reading saved game data failed with error: ")) << info->text();
    EXPECT_GT(info->text().size(), std::string("Reading saved game data failed with error: ").size());
}

TEST_F(CloudTest, ALaterSignInRaisesTheLoggedInNoticeOnce) {
    int raised = 0;
    social->onUserLoggedIn.AddListener([&] { ++raised; });
    Games().script().signInSucceeds = false;
    Fetch();
    Games().script().signInSucceeds = true;
    Fetch();
    EXPECT_EQ(raised, 1);
}

TEST_F(CloudTest, AutoSavesAreHeldFiveMinutesOnTheMonotonicClock) {
    SignIn();
    auto writes = [&] { return Games().calls().Count("WriteSavedGame"); };
    Game::Player::Save(true, false);
    Seconds(299);
    Game::Player::Save(true, false);
    Seconds(0.5f);
    EXPECT_EQ(writes(), 1u);
    Game::Player::Save(false, true);
    Seconds(0.5f);
    EXPECT_EQ(writes(), 2u);
    EXPECT_EQ(info->text(), Localization::Get("CloudSaveSuccess"));
    Seconds(2);
    Game::Player::Save(true, false);
    Seconds(0.5f);
    EXPECT_EQ(writes(), 3u) << "300 s after the first automatic save";
}

TEST_F(CloudTest, AnAutoSaveSignedOutWritesNothingAndStillHoldsTheNext) {
    Game::Player::Save(true, false);
    Seconds(1);
    SignIn();
    Game::Player::Save(true, false);
    Seconds(0.5f);
    EXPECT_EQ(Games().calls().Count("WriteSavedGame"), 0u);
    EXPECT_EQ(Games().calls().Count("OpenSavedGame"), 0u);
    Seconds(300);
    Game::Player::Save(true, false);
    Seconds(0.5f);
    EXPECT_EQ(Games().calls().Count("WriteSavedGame"), 1u);
}

TEST_F(CloudTest, ScoresGoToTheLeaderboardOnlyWhenSignedIn) {
    LogCapture log;
    Game::MnPlayer::ins()->AddScore(10);
    EXPECT_EQ(Games().calls().Count("ReportScore"), 0u);
    EXPECT_TRUE(log.Contains("--> Report Score User Auth: False"));
    SignIn();
    Game::MnPlayer::ins()->AddScore(10);
    EXPECT_EQ(Games().calls().Count("ReportScore"), 1u);
}

TEST_F(CloudTest, TheReviewPromptWaitsOutTheFirstRun) {
    Game::Player::ins().FirstRun = true;
    social->RateApp();
    Seconds(1);
    EXPECT_EQ(Games().calls().Count("RequestReviewFlow"), 0u);
}

} // namespace
