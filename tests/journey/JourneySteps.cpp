// The journey's steps, each half in its own process on one data folder (JourneyTest.cpp starts
// them): a scripted player taps the screens by object name and the bot drives the road.
// With ROADVEX_TOUR_DIR set, every step's screen is also written there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "engine/core/CalendarClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/core/AssetCarSave.h"
#include "game/core/MnAssets.h"
#include "game/core/MnLoader.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/frontend/MnUiMain.h"
#include "game/race/AssetBaseM.h"
#include "game/race/MnUiScore.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

class JourneyStep : public RoadvexTest::EngineTest {
protected:
    LogCapture log;
    std::string expectFile;
    std::string tourDir;

    void SetUp() override {
        const char* data = Env("ROADVEX_JOURNEY_DIR");
        if (!data) GTEST_SKIP() << "a step of the journey: Journey.* runs it";
        EngineTest::SetUp();
        DataFolder::SetPath(data);
        expectFile = std::string(data) + "/../expected.txt";
        if (const char* tour = Env("ROADVEX_TOUR_DIR")) {
            tourDir = tour;
            WindowOptions o;
            o.offscreen = true;
            o.width = 1280;
            o.height = 720;
            std::string error;
            ASSERT_TRUE(Window::Open(o, &error)) << "the tour renders offscreen: " << error;
            Graphics::Install();
        }
        ::setenv("LANG", "en_US.UTF-8", 1);
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Localization::LoadDefault();
        Random::InitState(7);
        Content::RegisterAll();
    }
    void TearDown() override {
        InputScript::Stop();
        EngineTest::TearDown();
        if (!tourDir.empty()) Window::Close();
    }

    static bool On(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool On(const char* name) {
        auto* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    static std::string Active() { return SceneManager::GetActiveScene()->name(); }
    static MnUiMain& Menu() { return *MnUiMain::Find(); }
    static PlayerSave& Wallet() { return MnPlayer::ins()->playerSave; }

    // Steps frames until `done` holds; false when `seconds` of game time pass first.
    static bool WaitFor(const std::function<bool()>& done, float seconds) {
        float until = Time::unscaledTime() + seconds;
        while (!done()) {
            if (Time::unscaledTime() > until || !Runtime::Step()) return false;
        }
        return true;
    }
    // A tap as the player gives it (on the object's place on the screen), then a moment to settle.
    static void Tap(const std::string& name, float settle = 0.5f) {
        float t = Time::unscaledTime() + 0.1f;
        std::vector<InputScript::Line> lines;
        std::string error;
        ASSERT_TRUE(InputScript::Parse(std::to_string(t) + " click " + name + "\n", "journey", lines, error)) << error;
        InputScript::Play(std::move(lines));
        Seconds(0.1f + settle);
    }
    static void Key(const std::string& key) {
        float t = Time::unscaledTime() + 0.1f;
        std::vector<InputScript::Line> lines;
        std::string error;
        ASSERT_TRUE(InputScript::Parse(std::to_string(t) + " key " + key + "\n", "journey", lines, error)) << error;
        InputScript::Play(std::move(lines));
        Seconds(0.6f);
    }
    void Shot(const std::string& name) {
        if (tourDir.empty()) return;
        Runtime::Step();
        const char* prefix = Env("ROADVEX_TOUR_PREFIX");
        EXPECT_TRUE(Graphics::SaveScreenshot(tourDir + "/" + (prefix ? prefix : "") + name + ".png")) << name;
    }

    // Boots from the start scene to an interactive main menu; the first start accepts the terms
    // (`first` unset: whichever the data folder calls for).
    void BootToMenu(std::optional<bool> first) {
        ASSERT_TRUE(SceneManager::LoadScene(Content::kStart));
        bool loaderSeen = false;
        auto loading = [&] {
            auto* loader = FindObjectOfType<MnLoader>(true);
            if (loader && On(loader->loadingScreen) && Active() != "MainMenu") loaderSeen = true;
        };
        if (!first) {
            WaitFor([&] { loading(); return On("ContinueButton") || Active() == "MainMenu"; }, 5);
            first = On("ContinueButton");
        }
        if (*first) {
            ASSERT_TRUE(WaitFor([] { return On("ContinueButton"); }, 5)) << "step 1: the terms of service show on the first start";
            // The panel fades in before it takes taps.
            Seconds(1.5f);
            Shot("01-terms");
            Tap("ContinueButton", 0.1f);
        }
        ASSERT_TRUE(WaitFor([&] { loading(); return Active() == "MainMenu" && MnUiMain::Find() && On(Menu().refMain); }, 10))
            << "step 1: the main menu arrives";
        EXPECT_TRUE(loaderSeen) << "step 1: the menu loads behind the loading screen";
        ASSERT_TRUE(WaitFor([] {
            auto* loader = FindObjectOfType<MnLoader>(true);
            return !loader || !On(loader->loadingScreen);
        }, 5)) << "step 1: the loading screen goes away";
        // A first visit of the day pays the daily bonus in a popup.
        if (WaitFor([] { return On("PopupAccept"); }, 2)) Tap("PopupAccept");
    }

    // Plays the race the menu has just started with the bot to its result screen; the result line.
    // `crashAfter` seconds into an endless run the car starts meeting traffic head on (the bot
    // alone drives on for ever): the first crash is continued by video, the second ends it.
    std::string RaceToResult(const std::string& step, const std::string& shot, float crashAfter = -1) {
        Content::Autoplay::Install(true, false);
        auto* pilot = GameObject::Find("AutoPilot");
        bool started = WaitFor([] {
            auto* arena = MnArena::Find();
            return arena && arena->isAction;
        }, 40);
        EXPECT_TRUE(started) << step << ": the round starts";
        if (!started) return {};
        Seconds(6);
        Shot(shot + "-race");
        // What a kill from here on must not take away (the soak reads this line).
        float crashFrom = Time::unscaledTime() + crashAfter, lastCrash = -10;
        bool shown = WaitFor([&] {
            auto* score = MnUiScore::Find();
            if (score && On(score->refScorePanel) && score->rewardMoney >= 0) return true;
            float now = Time::unscaledTime();
            auto* arena = MnArena::Find();
            if (crashAfter >= 0 && now > crashFrom && now - lastCrash > 3 && arena && arena->isAction && score && !score->ContinueOpen())
                if (auto* client = MnClient::Find()) {
                    client->ClientCrash();
                    lastCrash = now;
                }
            return false;
        }, 20 * 60);
        EXPECT_TRUE(shown) << step << ": the result screen shows";
        if (shown) {
            auto* arena = MnArena::Find();
            auto& levels = MnPlayer::ins()->levelSave;
            bool careerWin = arena && arena->isWinner && MnAssets::ins()->gameMode.mode == "Career";
            int level = careerWin ? std::max(levels.maxLevel, levels.curLevel + 1) : levels.maxLevel;
            level = std::min(level, int(MnAssets::ins()->dbLevels->assets.size()) - 1);
            // The wallet from before the result with the race's own reward (the wheel's share comes later).
            auto* score = MnUiScore::Find();
            long long worth = Worth() - Wallet().cash + score->cashBefore + score->rewardMoney;
            std::printf("journey: result shown, worth %lld, level %d\n", worth, level);
            std::fflush(stdout);
        }
        bool done = WaitFor([] { return Content::Autoplay::Result().finished; }, 20 * 60);
        EXPECT_TRUE(done) << step << ": the race reaches its result";
        auto result = Content::Autoplay::Result();
        EXPECT_EQ(result.exitCode, 0) << step << ": " << result.line;
        auto* score = MnUiScore::Find();
        EXPECT_TRUE(score && On(score->refAlphaButtons)) << step << ": the result screen offers its buttons";
        // The interstitial advert shown with the buttons runs its few seconds first.
        Seconds(4);
        Shot(shot + "-result");
        if (pilot) GameObject::Destroy(pilot);
        return done ? result.line : std::string();
    }

    // Cash with what the journey bought for it counted back in.
    static long long Worth() {
        long long worth = Wallet().cash;
        auto* assets = MnAssets::ins();
        auto* car = assets->currentCarSave();
        if (car && car->id == 1 && car->owned) {
            if (auto* body = dynamic_cast<AssetBaseM*>(assets->dbParts->GetByID(0, 1))) worth += body->price;
            if (car->colors && car->colors->size() > 2 && (*car->colors)[2])
                if (auto* paint = dynamic_cast<AssetBaseM*>(assets->dbColors->GetByID(2))) worth += paint->price;
        }
        return worth;
    }

    // Every value the journey changes, as text, so two processes can compare them exactly.
    static std::string Snapshot() {
        std::ostringstream s;
        auto& w = Wallet();
        auto& l = MnPlayer::ins()->levelSave;
        s << "cash " << w.cash << "\ngold " << w.gold << "\nmusic " << w.music << "\neffects " << w.effects << "\ncam " << w.cam
          << "\ncontrol " << w.control << "\nlayout " << w.layout << "\nquality " << w.quality << "\nflag " << w.flag
          << "\nlastCar " << int(w.lastCar) << "\ncurLevel " << l.curLevel << "\nmaxLevel " << l.maxLevel << "\nunlocked";
        if (l.unlocked)
            for (bool b : *l.unlocked) s << ' ' << b;
        if (auto* car = MnAssets::ins()->currentCarSave()) {
            s << "\ncar " << int(car->id) << " owned " << car->owned << " color " << int(car->curColor) << " colors";
            if (car->colors)
                for (bool b : *car->colors) s << ' ' << b;
        }
        return s.str() + "\n";
    }
};

// Steps 1 to 5 on a fresh data folder, then the player quits.
TEST_F(JourneyStep, FirstStart) {
    CalendarClock::SetStartDate(DateTime::FromIso8601("2026-05-01T09:00:00Z"));
    ASSERT_NO_FATAL_FAILURE(BootToMenu(true));
    Shot("01-main-menu");

    // 2. The first career level from the board, its info popup, start.
    Tap("btn_Main_Play");
    Tap("btn_Mode_Career");
    ASSERT_TRUE(On(Menu().refLevelSelectionBoard)) << "step 2: the career board shows";
    Shot("02-career-board");
    Tap("btn_Level_1");
    ASSERT_TRUE(On(Menu().refPopupLevelInfo)) << "step 2: the level info popup shows";
    Shot("02-level-info");
    int cashBefore = Wallet().cash;
    Tap("btn_LevelInfo_Start", 0);

    // 3. The race to the result screen; the reward reaches the wallet once.
    std::string line = RaceToResult("step 3", "03");
    ASSERT_NE(line.find("race: Career level 0"), std::string::npos) << "step 3: " << line;
    ASSERT_NE(line.find(" won "), std::string::npos) << "step 3: the bot wins the first level: " << line;
    auto* score = MnUiScore::Find();
    ASSERT_NE(score, nullptr);
    int reward = score->rewardMoney * score->rewardMult;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Wallet().cash, cashBefore + reward) << "step 3: the reward reaches the wallet";
    EXPECT_GE(MnPlayer::ins()->levelSave.maxLevel, 1) << "step 3: the next level opens";

    // 4. Back to the menu; the garage: buy a car with the money won, paint it, leave.
    Tap("btn_Score_Home", 2);
    ASSERT_TRUE(WaitFor([] { return Active() == "MainMenu" && On(Menu().refMain); }, 10)) << "step 4: back to the menu";
    EXPECT_EQ(Wallet().cash, cashBefore + reward) << "step 4: the reward was paid once";
    int cash = Wallet().cash;
    Tap("btn_Main_Garage");
    ASSERT_TRUE(On("Garage Screen")) << "step 4: the garage opens";
    Tap("btn_Garage_Body");
    Tap("Garage/ButtonBody_1");
    auto* body = dynamic_cast<AssetBaseM*>(MnAssets::ins()->dbParts->GetByID(0, 1));
    ASSERT_NE(body, nullptr);
    ASSERT_LE(body->price, cash) << "step 4: the money won buys the next car";
    Tap("btn_Garage_Buy");
    ASSERT_EQ(Wallet().cash, cash - body->price) << "step 4: the car is bought";
    ASSERT_TRUE(MnAssets::ins()->currentCarSave() && MnAssets::ins()->currentCarSave()->owned);
    Tap("btn_Garage_Color");
    Tap("Garage/ButtonColor_2");
    auto* paint = dynamic_cast<AssetBaseM*>(MnAssets::ins()->dbColors->GetByID(2));
    ASSERT_NE(paint, nullptr);
    Tap("btn_Garage_Buy");
    ASSERT_EQ(MnAssets::ins()->currentCarSave()->curColor, 2) << "step 4: the car is painted";
    EXPECT_EQ(Wallet().cash, cash - body->price - paint->price);
    Shot("04-garage");
    Key("Escape");
    ASSERT_TRUE(On(Menu().refMain)) << "step 4: back (Escape) leaves the garage for the menu";
    EXPECT_FALSE(On("Garage Screen"));

    // 5. The settings window: the control type and the sound, then close.
    Tap("btn_General_Settings");
    ASSERT_TRUE(On(Menu().refSettings)) << "step 5: the settings window opens";
    Tap("dd_Settings_Control");
    Tap("Item 3: Hardware");
    Tap("btn_Settings_Music");
    Shot("05-settings");
    EXPECT_EQ(Wallet().control, "Hardware") << "step 5: the control type";
    EXPECT_EQ(Wallet().music, 0) << "step 5: the music is off";
    Key("Escape");
    ASSERT_FALSE(On(Menu().refSettings)) << "step 5: back (Escape) closes the settings window";
    ASSERT_TRUE(On(Menu().refMain));

    // The player leaves the game from the menu: back asks, yes quits.
    std::ofstream(expectFile) << Snapshot();
    Key("Escape");
    ASSERT_TRUE(On("PopupAccept")) << "the quit question shows";
    Tap("PopupAccept", 0);
    WaitFor([] { return false; }, 2);
    EXPECT_TRUE(Runtime::QuitRequested()) << "yes quits the game";
}

// Steps 6 and 7: a new process on the same data folder.
TEST_F(JourneyStep, SecondStart) {
    CalendarClock::SetStartDate(DateTime::FromIso8601("2026-05-01T09:30:00Z"));
    ASSERT_NO_FATAL_FAILURE(BootToMenu(false));
    EXPECT_TRUE(log.Contains("Second Run!"));
    Shot("06-menu-again");

    // 6. Wallet, progress, the owned car, its paint and the settings read back exactly.
    std::ifstream in(expectFile);
    std::stringstream expected;
    expected << in.rdbuf();
    ASSERT_FALSE(expected.str().empty()) << "step 6: the first process left what it saved";
    ASSERT_EQ(Snapshot(), expected.str()) << "step 6: everything saved reads back";

    // 7. An endless-road run, then the police chase (the second career level), each to its result.
    int cash = Wallet().cash;
    Tap("btn_Main_Play");
    Tap("btn_Mode_Endless");
    Tap("btn_Scene_Highway");
    Tap("btn_DayTime_Day", 0);
    std::string line = RaceToResult("step 7 (endless)", "07-endless", 20);
    ASSERT_NE(line.find("race: Endless"), std::string::npos) << "step 7: " << line;
    auto* score = MnUiScore::Find();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(Wallet().cash, cash + score->rewardMoney * score->rewardMult) << "step 7: the endless reward";
    Tap("btn_Score_Home", 2);
    ASSERT_TRUE(WaitFor([] { return Active() == "MainMenu" && On(Menu().refMain); }, 10)) << "step 7: back to the menu";

    cash = Wallet().cash;
    Tap("btn_Main_Play");
    Tap("btn_Mode_Career");
    Tap("btn_Level_2");
    ASSERT_TRUE(On(Menu().refPopupLevelInfo)) << "step 7: the second level is open";
    Tap("btn_LevelInfo_Start", 0);
    line = RaceToResult("step 7 (police)", "07-police");
    ASSERT_NE(line.find("RunFromPolice"), std::string::npos) << "step 7: " << line;
    score = MnUiScore::Find();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(Wallet().cash, cash + score->rewardMoney * score->rewardMult) << "step 7: the chase's reward";
    EXPECT_EQ(Wallet().control, "Hardware") << "the settings hold through the races";
    Tap("btn_Score_Home", 2);
    ASSERT_TRUE(WaitFor([] { return Active() == "MainMenu"; }, 10));
}

// After a kill at any moment of the journey: the folder loads without a damaged file and keeps
// what the last result screen shown had paid (ROADVEX_JOURNEY_WORTH, ROADVEX_JOURNEY_LEVEL).
TEST_F(JourneyStep, Reload) {
    CalendarClock::SetStartDate(DateTime::FromIso8601("2026-05-01T10:00:00Z"));
    ASSERT_NO_FATAL_FAILURE(BootToMenu(std::nullopt));
    for (auto& e : std::filesystem::recursive_directory_iterator(Env("ROADVEX_JOURNEY_DIR")))
        EXPECT_EQ(e.path().string().find(".corrupt"), std::string::npos) << "a damaged file: " << e.path();
    for (auto& line : log.Lines()) EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
    if (const char* worth = Env("ROADVEX_JOURNEY_WORTH")) EXPECT_GE(Worth(), std::atoll(worth)) << Snapshot();
    if (const char* level = Env("ROADVEX_JOURNEY_LEVEL")) EXPECT_GE(MnPlayer::ins()->levelSave.maxLevel, std::atoi(level)) << Snapshot();
}

namespace fs = std::filesystem;

// Damage done to one saved file.
enum class Damage { Truncated, BitFlipped, Junk };
const char* Name(Damage d) { return d == Damage::Truncated ? "truncated" : d == Damage::BitFlipped ? "bit-flipped" : "junk"; }

void Spoil(const fs::path& file, Damage d) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        bytes = s.str();
    }
    if (d == Damage::Truncated) bytes.resize(bytes.size() / 2);
    else if (d == Damage::BitFlipped && !bytes.empty()) bytes[bytes.size() / 2] ^= 0x10;
    else bytes.assign(std::max<size_t>(bytes.size(), 16), '\x7f');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// One start on a copy of the folder the first start left, with `file` damaged in it.
class DamagedStart : public JourneyStep {
protected:
    struct Outcome {
        std::string snapshot;
        std::vector<std::string> lines;  // warnings and errors naming the file
        bool movedAside = false;
    };
    Outcome Boot(const fs::path& source, const std::string& file, std::optional<Damage> damage) {
        fs::path scratch = source.parent_path() / "scratch";
        fs::remove_all(scratch);
        fs::copy(source, scratch, fs::copy_options::recursive);
        if (damage) Spoil(scratch / file, *damage);
        Runtime::Reset();
        if (!tourDir.empty()) Graphics::Install();
        DataFolder::SetPath(scratch);
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Random::InitState(7);
        Content::RegisterAll();
        CalendarClock::SetStartDate(DateTime::FromIso8601("2026-05-01T09:30:00Z"));
        log.Clear();
        Outcome o;
        BootToMenu(std::nullopt);
        if (HasFatalFailure()) return o;
        o.snapshot = Snapshot();
        // A damaged key reads as another install's key: the store's lines say it.
        std::string name = file == "prefs.key" ? "Preference store" : fs::path(file).filename().string();
        for (auto& l : log.Lines())
            if (l.find(name) != std::string::npos) o.lines.push_back(l);
        o.movedAside = fs::exists(scratch / (file + ".corrupt"));
        Runtime::Quit();
        return o;
    }
};

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each file the first start left, truncated, bit-flipped and replaced by junk in turn: the game
// still reaches its menu. A file the start reads (the preference store, the car files) is named
// in one line and moved aside, and everything saved reads back as before (the previous copy
// stands in). The install's key cannot be stood in for: the store is left untouched on disk and
// the game runs without saving, saying so once at the start and once at the first save.
TEST_F(DamagedStart, EachSavedFileDamagedInTurn) {
    fs::path source = Env("ROADVEX_JOURNEY_DIR");
    auto intact = Boot(source, "", std::nullopt);
    ASSERT_FALSE(intact.snapshot.empty());
    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(source))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), source).string());
    ASSERT_TRUE(std::count(files.begin(), files.end(), "prefs.dat") && std::count(files.begin(), files.end(), "CarSave_1.save"));
    fs::path scratch = source.parent_path() / "scratch";
    for (auto& file : files) {
        bool read = file == "prefs.dat" || file.ends_with(".save");
        for (Damage d : {Damage::Truncated, Damage::BitFlipped, Damage::Junk}) {
            SCOPED_TRACE(file + " " + Name(d));
            auto o = Boot(source, file, d);
            ASSERT_FALSE(HasFatalFailure());
            if (file == "prefs.key") {
                ASSERT_GE(o.lines.size(), 1u);
                EXPECT_NE(o.lines[0].find("cannot be opened safely"), std::string::npos) << o.lines[0];
                EXPECT_LE(o.lines.size(), 2u) << o.lines.back();
                EXPECT_EQ(Contents(scratch / "prefs.dat"), Contents(source / "prefs.dat")) << "the store stays as it was";
                EXPECT_EQ(Contents(scratch / "prefs.dat.prev"), Contents(source / "prefs.dat.prev"));
                continue;
            }
            EXPECT_EQ(o.snapshot, intact.snapshot) << "every saved value reads back";
            EXPECT_EQ(o.lines.size(), read ? 1u : 0u) << (o.lines.empty() ? "" : o.lines.back());
            EXPECT_EQ(o.movedAside, read) << "the damaged file is moved aside";
        }
    }
}

} // namespace
