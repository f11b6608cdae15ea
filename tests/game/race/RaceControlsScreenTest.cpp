// The race controls screen on a small offline round: the speed panel, the distance label, the
// saved settings applied at the start, and the progress bar with its checkpoint flags, car and
// police markers.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaFixture.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/core/TweenHelper.h"
#include "game/frontend/SettingsMenu.h"
#include "game/race/MnMission.h"
#include "game/race/MnRound.h"
#include "game/race/MnUiControl.h"
#include "game/race/RaceProgressBar.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Records the "Control" messages the settings send.
class ControlLog : public Component {
    ROADVEX_TYPE(ControlLog)
public:
    std::vector<std::string> got;
    // Listening starts in Awake, so the log has to be created before the component whose messages
    // it should catch.
    void Awake() override { Messenger::AddListener("Control", this, &ControlLog::On); }
    void OnDestroy() override { Messenger::RemoveListener("Control", this, &ControlLog::On); }
    // Folds name and state into one string, so that a whole sequence compares in one step:
    // ("Gyro", false) is stored as "Gyro-".
    void On(std::string sub, bool on) { got.push_back(sub + (on ? "+" : "-")); }
};

// The builder adds nothing, since the tests look only at a marker's name and position.
Prefab Marker(const char* name) {
    return {name, [](GameObject&) {}};
}

// Offline arena with a wallet, a mission, the control panel and the progress bar. Tests call
// Build, then set the mission's targets, then StartRound, because flags, finish and police marker
// are worked out from those targets when the round starts.
class RaceControlsScreen : public ArenaTest::OfflineArena {
protected:
    void Build(bool withSettings) {
        GameObject::Create("Clock")->AddComponent<MnTime>();
        wallet = GameObject::Create("Wallet")->AddComponent<MnPlayer>();
        Frames(1);  // the wallet loads the save at its first frame
        // Set after the load, which would otherwise put its own value over it.
        wallet->playerSave.control = "SteeringWheel";
        mission = GameObject::Create("Mission")->AddComponent<MnMission>();
        StartRace();
        // Created ahead of the controls, so the messages sent at their first frame are already
        // recorded.
        log = GameObject::Create("Log")->AddComponent<ControlLog>();
        auto* go = GameObject::Create("Controls");
        ui = go->AddComponent<MnUiControl>();
        ui->speedLabel.Reset(GameObject::Create("Speed", go->transform())->AddComponent<UI::Text>());
        ui->distanceLabel.Reset(GameObject::Create("Distance", go->transform())->AddComponent<UI::Text>());
        panel = GameObject::Create("HighSpeed", go->transform())->AddComponent<TweenHelper>();
        // Both tweens start disabled, which lets a test read enabled() as the sign that the screen
        // has set one moving.
        panel->SetEnabled(false);
        ui->highSpeedTween.Reset(panel);
        barTween = GameObject::Create("Progress", go->transform())->AddComponent<TweenHelper>();
        barTween->SetEnabled(false);
        ui->checkpointTween.Reset(barTween);
        if (withSettings) ui->settingsMenu.Reset(GameObject::Create("Settings", go->transform())->AddComponent<SettingsMenu>());
        auto* barGo = GameObject::Create("Bar", go->transform());
        bar = barGo->AddComponent<CheckPointsUI>();
        bar->car = Marker("CarMarker");
        bar->flag = Marker("Flag");
        police = barGo->AddComponent<PoliceCarUI>();
        police->markerTemplate = Marker("PoliceMarker");
        // Lets the new components run their first frames while the round has not started yet. The
        // saved control is sent in this stretch.
        Frames(2);
        mission->targetInfo.overtakes = 1000;  // a target far off keeps the round in action
    }
    // As the race starter does once the room is in sync: the count-down, then the round.
    void StartRound() {
        // The count-down runs on game time, so seven seconds are played through before the round
        // is expected to be in action.
        MnArena::ins()->RoundStarter();
        Seconds(7);
        ASSERT_TRUE(MnArena::ins()->isAction);
    }
    // Matches by the beginning of the name, so an instance whose name has something added after
    // the prefab's name is still found. The order is that of the bar's children.
    std::vector<Transform*> Children(const std::string& name) const {
        std::vector<Transform*> out;
        for (Transform* t : bar->transform()->children())
            if (t->gameObject()->name().rfind(name, 0) == 0) out.push_back(t);
        return out;
    }
    MnPlayer* wallet = nullptr;
    MnMission* mission = nullptr;
    ControlLog* log = nullptr;
    MnUiControl* ui = nullptr;
    TweenHelper *panel = nullptr, *barTween = nullptr;
    CheckPointsUI* bar = nullptr;
    PoliceCarUI* police = nullptr;
};

TEST_F(RaceControlsScreen, TheHighSpeedPanelMovesOnlyPastAHundredAndTheDistanceRoundsToThreeDigits) {
    Build(true);
    StartRound();
    // The rows are steps of one sequence, not independent cases: 100 appears once on the way up
    // and once on the way down, with a different panel state each time.
    struct Step { float speed; bool slidIn; const char* shown; };
    // At exactly 100 the panel keeps whatever it was doing.
    for (Step s : {Step{99, false, "99"}, Step{100, false, "100"}, Step{101, true, "101"}, Step{100, true, "100"}, Step{99, false, "99"}}) {
        mission->curSpeed = s.speed;
        ui->Displays();
        EXPECT_EQ(panel->enabled(), s.slidIn) << s.speed;
        EXPECT_EQ(ui->speedLabel->text(), s.shown);
    }
    struct Dist { float km; const char* shown; };
    // Halves go up, as 12.5 gives "013". Three digits are a minimum width and not a limit: 999.6
    // rounds to "1000" and is shown whole.
    for (Dist d : {Dist{0, "000"}, Dist{0.4f, "000"}, Dist{0.8f, "001"}, Dist{12.5f, "013"}, Dist{999.6f, "1000"}, Dist{1234.2f, "1234"}}) {
        mission->totalDistance = d.km;
        ui->Displays();
        EXPECT_EQ(ui->distanceLabel->text(), d.shown) << d.km;
    }
}

TEST_F(RaceControlsScreen, TheSavedControlIsAppliedAtTheFirstFrameOnlyWithASettingsMenu) {
    for (bool withSettings : {true, false}) {
        SCOPED_TRACE(withSettings ? "with a settings menu" : "without one");
        // The second pass needs an empty scene, or the first pass's controls and log would still
        // be there. Reset also removes what the fixture made, so SetUp has to run again before
        // Build.
        Runtime::Reset();
        SetUp();
        Build(withSettings);
        std::vector<std::string> want;
        // The saved control is the one switched on, between the two that are switched off. The
        // last entry is a message with a name of its own, "!Gyro", and not a second "Gyro".
        if (withSettings) want = {"Gyro-", "SteeringWheel+", "Button-", "!Gyro+"};
        EXPECT_EQ(log->got, want);
    }
}

TEST_F(RaceControlsScreen, TheProgressBarPlacesFlagsAndFollowsTheCarToTheFinish) {
    Build(true);
    // The first number is the distance along the road. The last checkpoint is the finish, here
    // 100.
    mission->targetInfo.checkPoints = {{50, 0}, {75, 0}, {100, 0}};
    StartRound();
    EXPECT_FLOAT_EQ(bar->finish, 100);
    EXPECT_TRUE(bar->enabled());
    EXPECT_TRUE(barTween->enabled()) << "the bar slides in";
    auto flags = Children("Flag");
    ASSERT_EQ(flags.size(), 2u) << "every checkpoint but the finish";
    // The bar is 500 long and scaled to the finish: 50 / 100 × 500 = 250, and 75 / 100 × 500 =
    // 375.
    EXPECT_FLOAT_EQ(flags[0]->localPosition().x, 250);
    EXPECT_FLOAT_EQ(flags[1]->localPosition().x, 375);
    ASSERT_EQ(bar->cars.size(), MnArena::ins()->onlineAvatars.size());
    ASSERT_TRUE(bar->cars[1]) << "a marker for the local car in slot 1";
    auto* car = MnArena::ins()->onlineAvatars[1]->transform();
    car->SetLocalPosition({0, 0, 100});
    Frames(1);
    EXPECT_NEAR(bar->cars[1]->localPosition().x, 500, 1e-3f) << "a car at the finish stands at the bar's end";
    EXPECT_FALSE(police->enabled()) << "no police marker outside a chase";
}

TEST_F(RaceControlsScreen, WithoutCheckpointsThereIsNoBarAndAChaseWithoutFinishHasNoPoliceMarker) {
    Build(true);
    // No checkpoints are set, so the chase has no finish to scale the bar by.
    mission->targetInfo.isPolice = true;
    StartRound();
    EXPECT_FALSE(bar->enabled());
    EXPECT_FALSE(barTween->enabled());
    EXPECT_TRUE(Children("Flag").empty());
    EXPECT_FALSE(police->enabled()) << "a chase with no finish has nowhere to put the police";
}

TEST_F(RaceControlsScreen, ThePoliceMarkerFollowsThePoliceCarAlongTheBar) {
    Build(true);
    mission->targetInfo.isPolice = true;
    // A single checkpoint is the finish itself, so the bar runs from 0 to 200.
    mission->targetInfo.checkPoints = {{200, 0}};
    StartRound();
    auto* chaser = GameObject::Create("Police");
    auto* round = GameObject::Create("Round")->AddComponent<MnRound>();
    // This policeCar is the car on the road, while the one in PoliceCarUI is its marker on the
    // bar.
    round->policeCar.Reset(chaser->transform());
    ASSERT_TRUE(police->enabled());
    ASSERT_TRUE(police->policeCar);
    chaser->transform()->SetLocalPosition({0, 0, 50});
    Frames(1);
    // 50 / 200 × 500 = 125.
    EXPECT_NEAR(police->policeCar->localPosition().x, 125, 1e-3f);
}

} // namespace
