/*
 * Builds a small scene by hand for the race camera rig, the analog gauges with their dashboard,
 * and the motion probe, then checks what they show. The camera tests write a saved view name into
 * the player, fire the round starter hook and look at which transform the main camera became a
 * child of. The gauge tests feed values in and read label text and needle angle back without
 * running a frame. The motion tests move a transform by hand and call the physics update directly,
 * so the measured speed follows exactly from the distance and step time set here.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "game/race/AnalogPivot.h"
#include "game/race/BodyRefs.h"
#include "game/race/MnMainCam.h"
#include "game/race/RaceHooks.h"
#include "game/race/TransformEx.h"
#include "game/race/VehicleHud.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class CameraRigTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    MnMainCam* rig = nullptr;
    MnPlayer* player = nullptr;
    GameObject* car = nullptr;
    Transform* camera = nullptr;
    Transform* outer = nullptr;
    BodyRefs* refs = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        player = GameObject::Create("Player")->AddComponent<MnPlayer>();
        GameObject::Create("World")->AddComponent<MnWorld>();
        auto* rigGo = GameObject::Create("Rig");
        rig = rigGo->AddComponent<MnMainCam>();
        outer = GameObject::Create("Outer", rigGo->transform())->transform();
        // The camera starts at the scene root, so a null parent in a later check means that no
        // view has been applied yet.
        camera = GameObject::Create("Main Camera")->transform();
        rig->mainCamObject = camera;
        // Slot 0 is filled by hand because the outer point hangs on the rig itself. The inner, top
        // and front points sit on the car body and serve views 1 to 3 once the round has started.
        rig->points[0] = outer;
        car = GameObject::Create("Car");
        refs = GameObject::Create("Body", car->transform())->AddComponent<BodyRefs>();
        refs->innerCam = GameObject::Create("Inner", refs->transform())->transform();
        refs->topCam = GameObject::Create("Top", refs->transform())->transform();
        refs->frontCam = GameObject::Create("Front", refs->transform())->transform();
        // The lambda captures the fixture and reads car at the time of the call, so it must not be
        // called after the fixture is gone.
        RaceHooks::ins().myAvatar = [this] { return car; };
        Frames(1);
    }
    // Fires the starter and gives the rig one frame to act. Set the saved view, the hooks and the
    // camera points before calling this, because the rig uses them when it attaches.
    void StartRound() {
        RaceHooks::ins().onRoundStarter.Invoke();
        Frames(1);
    }
};

TEST_F(CameraRigTest, ViewNames) {
    // The match is case-sensitive, and a name outside the four known ones falls back to 1, the
    // inner view: "Outer" gives 0, while "outer" and "Rear" give 1.
    for (auto [name, no] : {std::pair{"Outer", 0}, {"Inner", 1}, {"Top", 2}, {"Front", 3}, {"", 1}, {"outer", 1}, {"Rear", 1}})
        EXPECT_EQ(MnMainCam::CamNo(name), no) << name;
}

TEST_F(CameraRigTest, TheSavedViewShowsRightAfterTheStarterAndNextCamWrapsAndIsStored) {
    player->playerSave.cam = "Top";
    StartRound();
    EXPECT_TRUE(rig->pointsSet);
    EXPECT_EQ(rig->transform()->parent(), car->transform()) << "the rig rides on the car";
    EXPECT_EQ(camera->parent(), refs->topCam.Get());
    EXPECT_EQ(camera->localPosition(), Vector3::zero());
    // View 3 is the last one, so the NextCam that follows has to wrap from 3 to 0 instead of
    // moving on to 4, and it writes "Outer" over the saved "Top".
    rig->ChangeCam(3);
    rig->NextCam();
    EXPECT_EQ(rig->curCam, 0);
    EXPECT_EQ(camera->parent(), outer);
    EXPECT_EQ(player->playerSave.cam, "Outer");
    // The starter fires once per race; the rig does not attach twice.
    RaceHooks::ins().onRoundStarter.Invoke();
    EXPECT_EQ(rig->curCam, 0);
}

TEST_F(CameraRigTest, AnUnknownSavedViewMeansTheCockpitAndIsStoredBack) {
    // CamNo turns the unknown name into 1, and applying view 1 stores that view's own name, so the
    // bad text does not survive the start of the round.
    player->playerSave.cam = "Sideways";
    StartRound();
    EXPECT_EQ(camera->parent(), refs->innerCam.Get());
    EXPECT_EQ(player->playerSave.cam, "Inner");
}

TEST_F(CameraRigTest, BeforeTheStarterViewsDoNothingAndWithoutAnOwnCarTheRigStaysPut) {
    rig->NextCam();
    EXPECT_EQ(camera->parent(), nullptr);
    // With no car to ride on, the starter must leave pointsSet false, and the camera keeps its
    // null parent.
    RaceHooks::ins().myAvatar = [] { return nullptr; };
    StartRound();
    EXPECT_FALSE(rig->pointsSet);
    EXPECT_EQ(camera->parent(), nullptr);
}

TEST_F(CameraRigTest, APoliceChaseAppliesNoViewAtAttachButKeepsOneAskedForEarlier) {
    RaceHooks::ins().isPolice = [] { return true; };
    player->playerSave.cam = "Top";
    Transform* look = GameObject::Create("LookPoint")->transform();
    rig->ChangeCam(look, 1.25f);  // the intro's look point needs no car points
    EXPECT_EQ(camera->parent(), look);
    // No car point exists yet for view 2, so the request has to wait and be carried out when the
    // rig attaches in StartRound.
    rig->ChangeCam(MnMainCam::CamNo("Top"));  // the intro ended before a slow start
    StartRound();
    EXPECT_EQ(camera->parent(), refs->topCam.Get());
}

TEST_F(CameraRigTest, AViewWhosePointIsMissingIsRefused) {
    LogCapture log;
    // Cleared before the starter, so the rig finds no front point when it attaches and has to
    // refuse view 3 later with a log entry.
    refs->frontCam = nullptr;
    player->playerSave.cam = "Inner";
    StartRound();
    rig->ChangeCam(3);
    EXPECT_EQ(camera->parent(), refs->innerCam.Get());
    EXPECT_TRUE(log.Contains("has no camera point"));
    // Views run from 0 to 3, so 7 is out of range. curCam still being 1 shows that neither refused
    // request changed the current view.
    rig->ChangeCam(7);
    EXPECT_EQ(rig->curCam, 1);
}

class GaugeTest : public RoadvexTest::EngineTest {
protected:
    // Maps 0..fullScale linearly onto 120..-120 degrees, so the needle angle falls as the value
    // rises: 100 of 200 gives 120 - 0.5 * 240 = 0.
    AnalogPivot* Gauge(float fullScale) {
        auto* go = GameObject::Create("Gauge");
        auto* g = go->AddComponent<AnalogPivot>();
        g->valueRange = Vector2(0, fullScale);
        g->angleRange = Vector2(120, -120);
        g->pivot = GameObject::Create("Needle", go->transform())->transform();
        g->valueText = GameObject::Create("Label", go->transform())->AddComponent<UI::Text>();
        return g;
    }
};

TEST_F(GaugeTest, NeedleStopsAtTheEndsWhileTheLabelShowsTheValue) {
    struct Row { float fullScale; bool ratio; float in; const char* text; float angle; };
    // The needle is held within its range but the label is not: 212 of 200 stops at -120 and still
    // reads "212". A ratio is multiplied by the full scale first, so 1.2 of 8000 reads "9600" with
    // the needle at the same end.
    const Row rows[] = {{200, false, 212, "212", -120}, {200, false, -5, "-5", 120}, {200, false, 100, "100", 0},
                        {8000, true, 1.2f, "9600", -120}, {8000, true, 0.5f, "4000", 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        auto* g = Gauge(r.fullScale);
        r.ratio ? g->SetRatio(r.in) : g->SetValue(r.in);
        EXPECT_EQ(g->valueText->text(), r.text);
        EXPECT_FLOAT_EQ(g->curAngle, r.angle);
    }
}

TEST_F(GaugeTest, TheDashboardStartsResetAndWarnsBelowThreeTenthsOfATank) {
    auto* hud = GameObject::Create("Hud")->AddComponent<VehicleHud>();
    hud->AnalogFuelPivot = Gauge(1);
    hud->AnalogSpeedPivot = Gauge(300);
    auto* fuel = GameObject::Create("FuelIcon");
    auto* belt = GameObject::Create("Belt");
    // Hidden beforehand, so the later check proves that ResetAll switched the belt icon on.
    belt->SetActive(false);
    hud->iconFuel = fuel;
    hud->iconBelt = belt;
    hud->iconLights = {GameObject::Create("L0"), GameObject::Create("L1")};
    hud->gearText = GameObject::Create("Gear")->AddComponent<UI::Text>();
    hud->ResetAll();
    EXPECT_EQ(hud->gearText->text(), "0");
    EXPECT_FALSE(fuel->activeSelf());
    EXPECT_TRUE(belt->activeSelf());
    EXPECT_TRUE(hud->iconLights[0]->activeSelf());
    EXPECT_FALSE(hud->iconLights[1]->activeSelf());
    EXPECT_EQ(hud->AnalogSpeedPivot->valueText->text(), "0");
    // The limit itself counts as enough fuel: 0.29 shows the icon and exactly 0.3 hides it again.
    hud->SetFuel(0.29f);
    EXPECT_TRUE(fuel->activeSelf());
    hud->SetFuel(0.3f);
    EXPECT_FALSE(fuel->activeSelf());
    hud->SetIconLight(9);  // beyond the icons: all hidden, nothing read past the end
    EXPECT_FALSE(hud->iconLights[0]->activeSelf());
}

class TransformExTest : public RoadvexTest::EngineTest {
protected:
    MnWorld* world = nullptr;
    TransformEx* probe = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("Clock")->AddComponent<MnTime>();
        world = GameObject::Create("World")->AddComponent<MnWorld>();
        // The probe is a child of the world root, so Reposition carries it along without any
        // motion of its own.
        probe = GameObject::Create("Car", world->transform())->AddComponent<TransformEx>();
    }
    // Moves the probe 20 units a second along z, one physics step at a time.
    void Drive(int steps) {
        for (int i = 0; i < steps; ++i) {
            probe->transform()->SetLocalPosition(probe->transform()->localPosition() + Vector3(0, 0, 0.4f));
            MnTime::Refresh();
            // Written after Refresh, so this is the step time the probe reads. 0.4 units in 0.02 s
            // is the 20 units a second the tests expect.
            MnTime::fixedDeltaTime = 0.02f * MnTime::timeScale;
            probe->FixedUpdate();
        }
    }
};

TEST_F(TransformExTest, SteadyMotionReadsItsSpeedAndNoAccelerationEvenOverAWorldShift) {
    Frames(1);
    // A speed needs two positions and an acceleration needs two speeds, so a few steps must pass
    // before both readings mean anything.
    Drive(3);
    EXPECT_NEAR(probe->velocity.z, 20, 1e-3f);
    EXPECT_NEAR(probe->acceleration.z, 0, 1e-2f);
    // The world root steps back 100 units, taking the car with it.
    world->Reposition(Vector3(0, 0, 100));
    // Plain world positions would give (0.4 - 100) / 0.02 = -4980 for this step, so the probe has
    // to leave the shift out of its measurement.
    Drive(1);
    EXPECT_NEAR(probe->velocity.z, 20, 1e-3f);
    EXPECT_NEAR(probe->acceleration.z, 0, 1e-2f);
}

TEST_F(TransformExTest, APauseStopsMeasuringAndAStepOfNoTimeChangesNothing) {
    Frames(1);
    Drive(3);
    MnTime::SetPause(true, false);
    EXPECT_FALSE(probe->enabled());
    Vector3 v = probe->velocity;
    // The probe is disabled by now, but the direct call below still reaches it. Dividing by this
    // zero step would spoil the velocity, so the old one must be kept.
    MnTime::fixedDeltaTime = 0;
    probe->FixedUpdate();
    EXPECT_EQ(probe->velocity, v);
    // NaN is not equal to itself, so comparing the value with itself fails for NaN alone.
    EXPECT_EQ(probe->acceleration.z, probe->acceleration.z) << "no NaN from a zero step";
    MnTime::SetPause(false, false);
    EXPECT_TRUE(probe->enabled());
    // Drive sets fixedDeltaTime again, which replaces the zero from above. The car did not move
    // during the pause, so one step covers 0.4 units and reads 20 at once.
    Drive(1);
    EXPECT_NEAR(probe->velocity.z, 20, 1e-3f) << "measures on from the position before the pause";
}

} // namespace
