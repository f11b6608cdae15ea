/*
 * Checks the career side of the menu: level buttons and paging boards, the level info popup, back
 * navigation, the race and arena starters, social gifts and the paid video. One fixture builds the
 * text table, twelve levels, the wallet and a menu whose screens all start hidden, so a visible
 * screen was opened by the code under test. Tests act through UIHelper, the buttons or the room's
 * events, then read the wallet, the screens and the captured log. Delays are tested on virtual
 * time by stopping just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UITweener.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnPhoton.h"
#include "game/arena/MnRoom.h"
#include "game/core/CatalogueTables.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/MnTime.h"
#include "game/frontend/LevelButton.h"
#include "game/frontend/LevelSelectionBoard.h"
#include "game/frontend/MnUiMain.h"
#include "game/frontend/PopupLevelInfo.h"
#include "game/frontend/CarImage.h"
#include "game/frontend/SlideBoard.h"
#include "game/core/AssetCarSave.h"
#include "game/frontend/SceneLoader.h"
#include "engine/core/Scene.h"
#include "game/frontend/UIHelper.h"
#include "game/race/AssetLevel.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// The asset, wallet and menu pointers belong to engine objects made in SetUp and are rebuilt for
// each test.
class CareerBoardTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    LogCapture log;
    MnPlayer* wallet = nullptr;
    MnAssets* assets = nullptr;
    MnUiMain* menu = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Player and Localization keep static state, so both are emptied before the managers are
        // built and again after the engine is torn down.
        Player::ForgetCache();
        Localization::Clear();
        Localization::LoadTable(Json::parse(R"({"English": {
            "Mission0": "Mission {0}", "RunFromPolice": "Run from the police!", "Overtake1In0Secs": "Overtake {1} cars in {0} seconds",
            "Drive1KmIn0Secs": "Drive {1} km in {0} seconds", "FinishInTime": "Finish in time"}})"));
        Localization::SetLanguage("English");
        GameObject::Create("Debug")->AddComponent<MnDebug>()->debugMode = true;
        assets = MnAssets::ins();
        assets->dbLevels = std::make_shared<DBM0>();
        // Ids run from 30 to 41 while buttons count from 0, so a mix-up of index and id shows up:
        // button 5 is level id 35. Odd indexes are night levels, which makes level 5 load
        // "HighwayNight".
        for (int i = 0; i < 12; ++i) {
            auto* level = GameObject::Create("Level" + std::to_string(i))->AddComponent<AssetLevel>();
            level->id = uint8_t(30 + i);
            level->scene = "Highway";
            level->dayTime = i % 2 ? "Night" : "Day";
            assets->dbLevels->assets.emplace_back(level);
        }
        wallet = MnPlayer::ins();
        Frames(1);
        auto* go = GameObject::Create("Menu");
        menu = go->AddComponent<MnUiMain>();
        // Makes an inactive child of the menu, so that On turns true only after something has
        // opened it.
        auto screen = [go](const char* name) {
            auto* s = GameObject::Create(name, go->transform());
            s->SetActive(false);
            return Ref<GameObject>(s);
        };
        menu->refGeneral = screen("General");
        menu->refMain = screen("Main");
        menu->refModes = screen("Modes");
        menu->refMode = screen("Mode");
        menu->refScene = screen("Scene");
        menu->refDayTime = screen("DayTime");
        menu->refLevelSelectionBoard = screen("Board");
        menu->refPopups = screen("Popups");
        menu->refPopupLevelInfo = screen("LevelInfo");
        menu->refPopupCash = screen("Cash");
        menu->refStartCareerButton = screen("Start");
        menu->refCareerWaitGroup = screen("Wait");
        menu->refArenaWait = screen("ArenaWait");
        menu->refArenaFound = screen("ArenaFound");
        menu->popUpLabel = GameObject::Create("Title", go->transform())->AddComponent<UI::TextGraphic>();
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
        Localization::Clear();
    }
    // Builds a button with the parts a refresh writes to. It starts out active, so a locked level
    // has to be hidden by the refresh itself.
    LevelButton* Button(int index) {
        auto* go = GameObject::Create("Level " + std::to_string(index));
        auto* b = go->AddComponent<LevelButton>();
        b->levelIndex = index;
        b->sceneBG = GameObject::Create("BG", go->transform())->AddComponent<UI::Image>();
        b->missionLabel = GameObject::Create("Label", go->transform())->AddComponent<UI::TextGraphic>();
        b->arrow = GameObject::Create("Arrow", go->transform());
        return b;
    }
    // Indexed by level id, not by button index. The two arrays are created on first use with 64
    // slots, enough for ids up to 41; calling it again for another id keeps the earlier entries.
    void Unlock(int id, int score = 0) {
        auto& p = wallet->levelSave;
        if (!p.unlocked) p.unlocked.emplace(64, false);
        if (!p.score) p.score.emplace(64, 0);
        (*p.unlocked)[size_t(id)] = true;
        (*p.score)[size_t(id)] = score;
    }
    // An empty reference counts as off, so a screen that was never assigned fails an expectation
    // instead of crashing the test.
    static bool On(const Ref<GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(CareerBoardTest, LevelButtonsShowLockMissionScoreAndArrow) {
    auto* opening = Button(0);
    // The event is static and reaches the live buttons, which is why the tests create their
    // buttons first and invoke it afterwards.
    LevelSelectionBoard::Refresh.Invoke();
    EXPECT_TRUE(opening->gameObject()->activeSelf()) << "a new career can play its first level";
    // Removed at once so that the next refresh meets only one button for level 0.
    Object::DestroyImmediate(opening->gameObject());
    Unlock(30, 0);
    Unlock(31, 8450);
    // With maxLevel at 0 the arrow belongs on button 0. That level is unlocked with a score of 0
    // and so shows its mission name, while button 1 shows its score of 8450 instead.
    wallet->levelSave.maxLevel = 0;
    (*wallet->levelSave.score)[33] = 999;  // a score without the unlock stays hidden
    auto* fresh = Button(0);
    auto* won = Button(1);
    // Index 3 is level id 33, the one given a score but no unlock.
    auto* locked = Button(3);
    LevelSelectionBoard::Refresh.Invoke();
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
    EXPECT_EQ(fresh->missionLabel->text(), "Mission 1");
    EXPECT_TRUE(fresh->arrow->activeSelf());
    EXPECT_EQ(won->missionLabel->text(), "8450");
    EXPECT_EQ(won->sceneBG->color, LevelButton::kWonColor);
    EXPECT_FALSE(won->arrow->activeSelf());
    EXPECT_FALSE(locked->gameObject()->activeSelf());
}

// Pages lie 1920 apart to the left, so page 2 sits at -3840. Board -1 breaks the pattern and goes
// to -5000.
TEST_F(CareerBoardTest, BoardPagesSitAtTheirOwnPlacesAndStayInRange) {
    struct Case {
        int board;
        float x;
    } cases[] = {{-1, -5000}, {0, 0}, {1, -1920}, {2, -3840}};
    for (auto& c : cases) EXPECT_EQ(LevelSelectionBoard::PagePosition(c.board), c.x) << c.board;

    auto* go = GameObject::Create("Board");
    auto* board = go->AddComponent<LevelSelectionBoard>();
    board->tween = go->AddComponent<UI::TweenPosition>();
    board->tween->duration = 0.3f;
    board->prevButton = GameObject::Create("Prev");
    board->nextButton = GameObject::Create("Next");
    // The highest page index, not a page count: 1 means pages 0 and 1.
    board->maxBoard = 1;
    board->OpenBoard();
    EXPECT_FALSE(board->prevButton->activeSelf());
    EXPECT_TRUE(board->nextButton->activeSelf());
    board->NextBoard();
    // Outlasts the 0.3 s tween, so the position is read at rest.
    Seconds(1);
    EXPECT_NEAR(go->transform()->localPosition().x, -1920, 0.5f);
    EXPECT_TRUE(board->prevButton->activeSelf());
    EXPECT_FALSE(board->nextButton->activeSelf());
    board->NextBoard();
    EXPECT_EQ(board->curBoard, 1) << "no page past the last";
    // The first call goes from page 1 to 0 and the second must change nothing.
    board->PrevBoard();
    board->PrevBoard();
    EXPECT_EQ(board->curBoard, 0);
}

// Unlike the level board, this one moves in the positive direction by gap for each page: page 2
// rests at 2 x 1000 = 2000. With maxBoard 2 there are three pages, and only the middle one shows
// both buttons.
TEST_F(CareerBoardTest, TheSlideBoardMovesAGapAPageAndShowsOnlyTheWaysOn) {
    auto* go = GameObject::Create("Slides");
    auto* board = go->AddComponent<SlideBoard>();
    board->tween = go->AddComponent<UI::TweenPosition>();
    board->tween->duration = 0.2f;
    board->prevButton = GameObject::Create("Prev");
    board->nextButton = GameObject::Create("Next");
    board->gap = 1000;
    board->maxBoard = 2;
    struct Step {
        // Each row names the method to call and the state expected after it; the rows build on one
        // another, so their order matters. RefreshBoard comes first because it sets the buttons
        // without leaving page 0.
        void (SlideBoard::*move)();
        float x;
        bool prev, next;
    } steps[] = {{&SlideBoard::RefreshBoard, 0, false, true},
                 {&SlideBoard::NextBoard, 1000, true, true},
                 {&SlideBoard::NextBoard, 2000, true, false},
                 {&SlideBoard::PrevBoard, 1000, true, true}};
    for (auto& s : steps) {
        (board->*s.move)();
        // Waits past the 0.2 s tween before reading the position.
        Seconds(0.5f);
        EXPECT_NEAR(go->transform()->localPosition().x, s.x, 0.5f);
        EXPECT_EQ(board->prevButton->activeSelf(), s.prev) << s.x;
        EXPECT_EQ(board->nextButton->activeSelf(), s.next) << s.x;
    }
}

TEST_F(CareerBoardTest, TheCarImageNamesTheCurrentCar) {
    auto* go = GameObject::Create("Car");
    auto* image = go->AddComponent<CarImage>();
    image->carName = GameObject::Create("Name", go->transform())->AddComponent<UI::TextGraphic>();
    image->carName->SetText("none");
    image->Set();
    EXPECT_EQ(image->carName->text(), "none") << "no car saves yet: left as it is";

    // The shown name is found in steps: the last car picks a save, and the save leads to the body
    // part that carries the name. Body and save therefore both use 3.
    auto* body = GameObject::Create("Viper", go->transform())->AddComponent<AssetMainM>();
    body->id = 3;
    body->assetName = "Viper";
    assets->dbParts = std::make_shared<DBM1>();
    assets->dbParts->db0.push_back(std::make_shared<DBM0>());
    assets->dbParts->db0[0]->assets.emplace_back(body);
    auto saves = std::make_shared<DB0>();
    // There are only two saves, so a lastCar of 3 has to be matched against the number a save was
    // built with; as a position in the list it would be out of range.
    saves->assets = {std::make_shared<AssetCarSave>(uint8_t(0)), std::make_shared<AssetCarSave>(uint8_t(3))};
    assets->carSaves = saves;
    wallet->playerSave.lastCar = 3;
    image->Set();
    EXPECT_EQ(image->carName->text(), "Viper");
}

// Runs without the fixture, so it loads its own short texts and clears them at both ends. In the
// texts {0} is the time and {1} the count or distance.
TEST(MissionText, ByTheFirstKindThatApplies) {
    Localization::Clear();
    Localization::LoadTable(Json::parse(R"({"English": {"RunFromPolice": "Police", "Overtake1In0Secs": "{1} in {0}",
        "Drive1KmIn0Secs": "{1} km in {0}", "FinishInTime": "Finish"}})"));
    Localization::SetLanguage("English");
    MissionInfo police;
    police.isPolice = true;
    // Overtakes are set as well, to prove that the police text wins when both apply.
    police.overtakes = 3;
    MissionInfo overtakes;
    overtakes.overtakes = 12;
    overtakes.missionTime = 45.5f;
    MissionInfo drive;
    drive.missionTime = 60;
    // The distance comes from the 1500 checkpoint, shown as 15.0; adding both checkpoints would
    // give 20.0. The time is the mission time of 60, printed without decimals, whereas 45.5 keeps
    // its fraction.
    drive.checkPoints = {{500, 10}, {1500, 0}};
    MissionInfo plain;
    struct Case {
        const MissionInfo* info;
        const char* text;
    } cases[] = {{&police, "Police"}, {&overtakes, "12 in 45.5"}, {&drive, "15.0 km in 60"}, {&plain, "Finish"}};
    for (auto& c : cases) EXPECT_EQ(PopupLevelInfo::MissionText(*c.info), c.text);
    Localization::Clear();
}

TEST_F(CareerBoardTest, PickingALevelSetsTheCareerRaceAndOpensItsInfo) {
    Unlock(35);
    auto* b = Button(5);
    // Starts from the wrong mode on purpose, so that "Career" afterwards can only come from the
    // click.
    assets->gameMode.mode = "Arena";
    if (auto* photon = MnPhoton::ins()) photon->SetMaxPlayer(2);
    b->OnClick();
    EXPECT_EQ(wallet->levelSave.curLevel, 5);
    EXPECT_EQ(assets->gameMode.mode, "Career");
    EXPECT_EQ(assets->gameMode.SceneName(), "HighwayNight");
    EXPECT_EQ(menu->popUpLabel->text(), "Mission 6");
    EXPECT_TRUE(On(menu->refPopups) && On(menu->refPopupLevelInfo));
    EXPECT_TRUE(On(menu->refStartCareerButton));
    EXPECT_FALSE(On(menu->refCareerWaitGroup));
    // The popup is opened a second time because the choice between the start button and the wait
    // group is made when it opens.
    wallet->playerSave.energy = 0;
    UIHelper::LevelInfoPopup();
    EXPECT_FALSE(On(menu->refStartCareerButton));
    EXPECT_TRUE(On(menu->refCareerWaitGroup)) << "no energy: the wait group";
}

// Goes down through mode, scene and day time, then back up one screen per press. Each step holds a
// pointer to the menu field that should be visible after its press.
TEST_F(CareerBoardTest, TheBackStackWalksUpToTheQuitQuestion) {
    UIHelper::SetMainMenu();
    EXPECT_TRUE(On(menu->refMain));
    UIHelper::ModeButton();
    UIHelper::SceneButton();
    UIHelper::DayTimeButton();
    EXPECT_TRUE(On(menu->refDayTime));
    struct Step {
        Ref<GameObject> MnUiMain::*screen;
    } steps[] = {{&MnUiMain::refScene}, {&MnUiMain::refMode}, {&MnUiMain::refMain}};
    for (auto& s : steps) {
        UIHelper::BackButton();
        EXPECT_TRUE(On(menu->*(s.screen)));
    }
    EXPECT_FALSE(On(menu->refModes));
    // Drops earlier lines so that the quit message must come from the press that follows.
    log.Clear();
    UIHelper::BackButton();
    EXPECT_TRUE(log.Contains("QuitButton")) << "back on the main screen asks to quit";
    UIHelper::CareerButton();
    UIHelper::BackButton();
    EXPECT_TRUE(On(menu->refMode)) << "the board goes back to the mode choice";
}

TEST_F(CareerBoardTest, ASecondMenuGivesWayToTheFirst) {
    auto* second = GameObject::Create("Menu again")->AddComponent<MnUiMain>();
    // The reference reads as empty once its object is destroyed, so the test can ask about the
    // second menu without touching a dead pointer. The frame gives it time to go.
    Ref<MnUiMain> ref(second);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(MnUiMain::ins(), menu);
}

TEST_F(CareerBoardTest, TheRaceStarterStartsTheRoundASecondAfterTheSyncStart) {
    assets->gameMode.mode = "Career";
    auto* room = GameObject::Create("Room")->AddComponent<MnRoom>();
    auto* arena = GameObject::Create("Arena")->AddComponent<MnArena>();
    int rounds = 0;
    arena->OnRoundStarter.AddListener([&] { ++rounds; });
    UIHelper::SetMainMenu();
    // Has to come before the sync event, as it is what sets up the starter waiting for it. Room
    // and arena already exist by then.
    menu->RaceLevelLoaded();
    EXPECT_TRUE(log.Contains("RaceLevelLoaded"));
    EXPECT_FALSE(On(menu->refMain));
    room->OnSyncStart.Invoke();
    room->OnSyncStart.Invoke();  // at most once
    // Stops at 0.9 s, before the one-second delay ends; the next 0.2 s cross it. A count of
    // exactly 1 also shows that the second sync event started no second round.
    Seconds(0.9f);
    EXPECT_EQ(rounds, 0);
    Seconds(0.2f);
    EXPECT_EQ(rounds, 1);
    menu->RaceLevelUnloaded();
    EXPECT_TRUE(log.Contains("RaceLevelUnloaded"));
}

TEST_F(CareerBoardTest, TheArenaStarterChargesTheEntryAfterTheFoundScreenUnlessTheRoundEnded) {
    assets->gameMode.mode = "Arena";
    auto* room = GameObject::Create("Room")->AddComponent<MnRoom>();
    auto* arena = GameObject::Create("Arena")->AddComponent<MnArena>();
    int rounds = 0;
    arena->OnRoundStarter.AddListener([&] { ++rounds; });
    menu->RaceLevelLoaded();
    EXPECT_TRUE(On(menu->refArenaWait));
    room->OnSyncStart.Invoke();
    EXPECT_TRUE(On(menu->refArenaFound));
    int cash = wallet->playerSave.cash;
    Seconds(3.9f);
    EXPECT_EQ(wallet->playerSave.cash, cash);
    Seconds(0.2f);
    EXPECT_EQ(wallet->playerSave.cash, cash - 500);
    EXPECT_FALSE(On(menu->refModes)) << "the menus hide for the round";
    Seconds(1.1f);
    EXPECT_EQ(rounds, 1);

    // The opponent left during the found screen.
    menu->RaceLevelLoaded();
    // Loading again starts a new wait, so this event would lead to another charge and round if the
    // arena were not marked finished during the found screen.
    room->OnSyncStart.Invoke();
    arena->isFinished = true;
    // Longer than the 5.2 s the first pass took, so a late charge or round would be caught here.
    Seconds(6);
    EXPECT_EQ(wallet->playerSave.cash, cash - 500) << "no charge";
    EXPECT_EQ(rounds, 1) << "no round";
}

TEST_F(CareerBoardTest, TheSceneLoaderFollowsItsAdditiveLoadToTheEnd) {
    // The scene must be registered before the loader exists, because the loader begins its load
    // without being told to.
    SceneManager::RegisterScene(3, "Extras", [](Scene&) {});
    auto* loader = GameObject::Create("Loader")->AddComponent<SceneLoader>();
    Seconds(2);
    EXPECT_GE(loader->progress, 1.0f);
    EXPECT_NE(SceneManager::GetSceneByName("Extras"), nullptr);
}

TEST_F(CareerBoardTest, SocialGiftsPayOnceAndAMenuVideoPays500) {
    auto* helper = menu->gameObject()->AddComponent<UIHelper>();
    // Taken as a base, so the checks do not depend on what a new wallet holds. The like adds 2,
    // and the tweet and the subscription together add 4, which gives the 6 expected further down.
    int gold = wallet->playerSave.gold;
    helper->FacebookLike();
    helper->FacebookLike();  // a second like pays nothing
    EXPECT_EQ(wallet->playerSave.gold, gold) << "paid a second later";
    Seconds(1.1f);
    EXPECT_EQ(wallet->playerSave.gold, gold + 2);
    EXPECT_TRUE(Player::ins().g1);
    EXPECT_EQ(Player::ins().GiftCount, 1);
    helper->TweetUs();
    helper->YoutubeSubscribe();
    Seconds(1.1f);
    EXPECT_EQ(wallet->playerSave.gold, gold + 6);
    EXPECT_EQ(Player::ins().GiftCount, 3);

    std::function<void()> reward;
    // Stands in for the video player: it only keeps the callback, so the test decides when the
    // video counts as watched.
    UIHelper::showRewarded = [&](std::function<void()> onReward) { reward = std::move(onReward); };
    int cash = wallet->playerSave.cash;
    helper->WatchVideo();
    // The request is delayed by a frame; calling reward before it has arrived would call an empty
    // function, hence the ASSERT below.
    Frames(2);
    ASSERT_TRUE(reward) << "the video is asked for a frame later";
    EXPECT_TRUE(log.Contains("WatchVideo"));
    reward();
    // At 1.5 s the first of the two one-second waits is over and the second is not. The further
    // 0.7 s bring the total to 2.2 s, past both.
    Seconds(1.5f);
    EXPECT_EQ(wallet->playerSave.cash, cash) << "1 s to the reward, 1 s more to the payment";
    Seconds(0.7f);
    EXPECT_EQ(wallet->playerSave.cash, cash + 500);
}

// The scene has no ghost effect, so the missing part may cost a log line but must not leave the
// game paused.
TEST_F(CareerBoardTest, AContinueWithoutAGhostEffectStillUnpauses) {
    auto* helper = menu->gameObject()->AddComponent<UIHelper>();
    MnTime::SetPause(true, false);
    ASSERT_TRUE(MnTime::isPaused);
    helper->ContinueSucceed();
    EXPECT_FALSE(MnTime::isPaused);
    EXPECT_TRUE(log.Contains("no ghost time"));
}

TEST_F(CareerBoardTest, TheLabelsShowTheNextMissionAndAnOfferTakenHidesItsButtons) {
    menu->maxLevelLb = GameObject::Create("Level")->AddComponent<UI::TextGraphic>();
    menu->offerButtons = {Ref<GameObject>(GameObject::Create("Offer1")), Ref<GameObject>(GameObject::Create("Offer2"))};
    menu->playNowButton = GameObject::Create("PlayNow");
    // Only y should move, from -200 to 60, when the offer disappears; x is set to 30 so that a
    // lost value would be noticed.
    menu->playNowButton->transform()->SetLocalPosition({30, -200, 0});
    menu->UpdateAll();
    EXPECT_EQ(menu->maxLevelLb->text(), "1") << "a new player's next mission";
    EXPECT_TRUE(menu->offerButtons[0]->activeSelf());
    // Setting the flag changes nothing on screen by itself; the next UpdateAll applies it.
    Player::ins().Offer = true;
    menu->UpdateAll();
    EXPECT_FALSE(menu->offerButtons[0]->activeSelf());
    EXPECT_FALSE(menu->offerButtons[1]->activeSelf());
    EXPECT_EQ(menu->playNowButton->transform()->localPosition().y, 60);
    EXPECT_EQ(menu->playNowButton->transform()->localPosition().x, 30);
}

} // namespace
