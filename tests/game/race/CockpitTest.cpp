/*
 * Runs the cockpit through weather, pause, view and equipment changes and reads the outcome from
 * the glass material, the wiper arms and the active flags of its objects. The fixture creates the
 * weather managers first; Build then sets the weather, wires up an inactive cockpit, activates it
 * and runs one frame. Later weather changes go through SetWeather, to which the running cockpit
 * has to react. Wiper strokes, mist and glass amounts advance with the frames at 60 a second, so
 * the expected numbers follow from the frame counts. The last test adds the camera rig to check
 * that a change of view reaches the cockpit.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/MnTime.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/race/HelperCockpit.h"
#include "game/race/MnMainCam.h"
#include "game/race/RaceHooks.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// A cockpit with two wiper arms turning about y, a windscreen material and the two weather
// managers; the weather is set before the cockpit comes to life.
class CockpitTest : public RoadvexTest::EngineTest {
protected:
    TOD_WeatherManager* weather = nullptr;
    HelperCockpit* cockpit = nullptr;
    MaterialPtr glass;
    Transform* arms[2] = {};

    void SetUp() override {
        EngineTest::SetUp();
        auto* env = GameObject::Create("Environment");
        weather = env->AddComponent<TOD_WeatherManager>();
        env->AddComponent<TOD_EventManager>();
        glass = Material::Create("Transparent");
    }
    void Build(WeatherType w, bool lowTier = false, bool tunnel = false) {
        // Written straight to the field, since the cockpit does not exist yet and has to pick up
        // the weather when it starts.
        weather->Weather = w;
        if (lowTier) RaceHooks::ins().isLowDevice = [] { return true; };
        auto* go = GameObject::Create("Cockpit");
        // The cockpit stays inactive until its glass, textures and wipers are assigned, because
        // activating it starts it with whatever it has by then.
        go->SetActive(false);
        cockpit = go->AddComponent<HelperCockpit>();
        cockpit->frontWindow = glass;
        cockpit->wiperRotationDirection = {0, 1, 0};
        cockpit->wiperStart = Texture2D::Create(4, 4);
        cockpit->wiperLoop = Texture2D::Create(4, 4);
        cockpit->isTunnel = tunnel;
        for (int i = 0; i < 2; ++i) {
            arms[i] = GameObject::Create(i ? "WiperR" : "WiperL", go->transform())->transform();
            cockpit->wipers.push_back(arms[i]);
        }
        go->SetActive(true);
        // Tests begin one frame after activation, so their timings include this extra 1/60 s.
        Frames(1);
    }
    float Get(const char* name) const { return glass->GetFloat(name); }
    // Turns the 0..360 reading into a signed angle, so an arm a hair below rest reads as -0.1 and
    // not as 359.9, which would ruin the peak and rest checks.
    float ArmAngle() const { return Mathf::DeltaAngle(0, arms[0]->localEulerAngles().y); }
};

TEST_F(CockpitTest, GlassByWeather) {
    struct Row {
        WeatherType weather;
        bool tunnel;
        bool wipers;
        float total0, snow0, fog0;  // after the first frame
        float total2, snow2;        // after 2 s more
    } rows[] = {
        {WeatherType::Sunny, false, false, 0, 0, 0, 0, 0},
        {WeatherType::Rainy, false, true, 1, 0, 1, 1, 0},
        {WeatherType::Snowy, false, true, 0.2f, 1, 1, 0.3f, 1},
        {WeatherType::Rainy, true, false, 0, 0, 0, 0, 0},  // a tunnel is clear weather
    };
    for (const Row& r : rows) {
        // Creates a new weather manager and a new glass for the row, so shader values written
        // during the previous row cannot carry over.
        SetUp();
        Build(r.weather, false, r.tunnel);
        // The amount that changes in one frame at 0.15 a second, 0.0025. Allowing one and a half
        // of it lets the first frame already have moved the values.
        const float frame = 0.15f / 60;
        EXPECT_EQ(cockpit->isWiperRunning, r.wipers);
        EXPECT_NEAR(Get("_TotalAmount"), r.total0, frame * 1.5f);
        EXPECT_NEAR(Get("_SnowAmount"), r.snow0, frame * 1.5f);
        EXPECT_NEAR(Get("_Fog"), r.fog0, frame * 1.5f);
        Seconds(2);
        EXPECT_NEAR(Get("_TotalAmount"), r.total2, 1e-3);
        EXPECT_NEAR(Get("_SnowAmount"), r.snow2, 1e-3);
        // The mist clears at 0.15 a second whatever the weather.
        EXPECT_NEAR(Get("_Fog"), std::max(0.0f, r.fog0 - 0.15f * (2 + 1.0f / 60)), 0.01);
    }
}

TEST_F(CockpitTest, RainSweepsTheWipersWithoutPauseAndLoopsTheFlipbook) {
    Build(WeatherType::Rainy);
    EXPECT_FLOAT_EQ(Get("_WiperOpacity"), 1);
    EXPECT_EQ(glass->GetTexture("_flipbook"), cockpit->wiperStart);
    // Out for 0.565 s to 90 degrees, back for 0.565 s; the frame runs 0..36 per cycle.
    float peakAngle = 0, peakFrame = 0;
    bool sawReturn = false;
    // 67 frames are about 1.117 s, just short of the 1.13 s cycle, so the far end of the stroke
    // and nearly the whole frame count fall inside this loop.
    for (int i = 0; i < 67; ++i) {
        Frames(1);
        peakAngle = std::max(peakAngle, ArmAngle());
        peakFrame = std::max(peakFrame, cockpit->wiperFrame);
        sawReturn |= cockpit->wiperRetreat;
    }
    // Frames sample the stroke every 1/60 s, so the exact turning point can fall between two of
    // them and the check needs some tolerance.
    EXPECT_NEAR(peakAngle, 90, 2);
    EXPECT_GT(peakFrame, 34);
    EXPECT_LE(peakFrame, 36);
    EXPECT_TRUE(sawReturn);
    EXPECT_NEAR(Get("_WiperFrames"), cockpit->wiperFrame, 1e-6);
    // The first cycle ends here, and the glass has to change from the start texture to the looping
    // one.
    Frames(2);  // 1.13 s after the start
    EXPECT_EQ(glass->GetTexture("_flipbook"), cockpit->wiperLoop);
    // The mist clears in about 6.7 s.
    Seconds(6.7f);
    EXPECT_NEAR(Get("_Fog"), 0, 0.01);
}

TEST_F(CockpitTest, RainThenSnowKeepsTheFullGlass) {
    Build(WeatherType::Rainy);
    Frames(2);
    weather->SetWeather(WeatherType::Snowy);
    Seconds(3);
    // Snow on a dry glass begins at 0.2, but rain has already filled this one, so the total must
    // stay at 1 and not drop to the snow start.
    EXPECT_FLOAT_EQ(Get("_TotalAmount"), 1);
    // The snow share grows at 0.15 a second: 3 * 0.15 = 0.45.
    EXPECT_NEAR(Get("_SnowAmount"), 0.45f, 0.01);
    EXPECT_TRUE(cockpit->isWiperRunning);
}

TEST_F(CockpitTest, RainStoppingMidStrokeFinishesTheStrokeAndRests) {
    Build(WeatherType::Rainy);
    Seconds(0.3f);  // halfway out
    float opacity = Get("_WiperOpacity");
    weather->SetWeather(WeatherType::Sunny);
    // The flag drops as soon as the weather changes, while the arms are still moving. It tells
    // whether new strokes are wanted, not whether the arms are at rest.
    EXPECT_FALSE(cockpit->isWiperRunning);
    float peak = 0;
    // About 0.265 s of the way out and 0.565 s of the way back remain, 0.83 s together, so 60
    // frames are enough to see the stroke through.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        peak = std::max(peak, ArmAngle());
    }
    EXPECT_NEAR(peak, 90, 2);  // the forward stroke finished
    EXPECT_NEAR(ArmAngle(), 0, 1e-2);
    // No tween may be left over, or the arms would leave their rest position again during the
    // extra second below.
    EXPECT_TRUE(cockpit->_wiperTweeners.empty());
    EXPECT_NEAR(Get("_TotalAmount"), 1 - 0.15f * 1, 0.02);
    EXPECT_FLOAT_EQ(Get("_WiperOpacity"), opacity);  // clear weather leaves it
    Seconds(1);
    EXPECT_NEAR(ArmAngle(), 0, 1e-2);
}

TEST_F(CockpitTest, LowestTierMovesTheArmsButLeavesTheFlipbook) {
    Build(WeatherType::Rainy, true);
    Seconds(1.5f);
    // The lowest tier skips the glass side of the wipers, so texture and opacity keep the
    // material's values, while the running flag and the frame counter go on as usual.
    EXPECT_EQ(glass->GetTexture("_flipbook"), nullptr);
    EXPECT_FLOAT_EQ(Get("_WiperOpacity"), 0);
    EXPECT_TRUE(cockpit->isWiperRunning);
    EXPECT_GT(cockpit->wiperFrame, 0);
}

TEST_F(CockpitTest, PauseInTheCockpitViewHidesTheArmsAfterAFifthOfASecond) {
    auto* rig = GameObject::Create("Rig")->AddComponent<MnMainCam>();
    // View 1 is the cockpit view, and the rig has to hold it before the pause, because hiding the
    // arms is tied to that view.
    rig->curCam = 1;
    Build(WeatherType::Rainy);
    MnTime::SetPause(true, false);
    // Six frames are 0.1 s, short of the delay, so the arms still show. Nine more make 0.25 s,
    // past the 0.2 s. The delay therefore has to run on while the game is paused.
    Frames(6);
    EXPECT_TRUE(arms[0]->gameObject()->activeSelf());
    Frames(9);
    EXPECT_FALSE(arms[0]->gameObject()->activeSelf());
    // The strokes go on while the arms are hidden.
    float frame = cockpit->wiperFrame;
    Frames(5);
    EXPECT_NE(cockpit->wiperFrame, frame);
    MnTime::SetPause(false, false);
    Seconds(0.3f);
    EXPECT_TRUE(arms[0]->gameObject()->activeSelf());
}

TEST_F(CockpitTest, WithoutAWindscreenTheGlassIsSkipped) {
    weather->Weather = WeatherType::Rainy;
    auto* go = GameObject::Create("Cockpit");
    // Build is not used here: the component goes onto an active object and its frontWindow stays
    // unset. The wipers must still start with the rain and get through a second of frames.
    auto* c = go->AddComponent<HelperCockpit>();
    c->wipers.push_back(GameObject::Create("Arm", go->transform())->transform());
    Seconds(1);
    EXPECT_TRUE(c->isWiperRunning);
}

TEST_F(CockpitTest, MirrorsAndGpsCycle) {
    Build(WeatherType::Sunny);
    auto screen = Material::Create("Unlit");
    cockpit->isDigitalMirror = true;
    cockpit->mirrorDigitalMaterial = screen;
    // Keeps the material each mirror began with, so the check can tell that mirrors get their own
    // back and not just some common one.
    std::vector<MaterialPtr> own;
    for (int i = 0; i < 3; ++i) {
        own.push_back(Material::Create("Standard"));
        auto* m = GameObject::Create("Mirror");
        cockpit->mirrorList.push_back(MeshRenderer::Attach(m, MeshBuilder::Box(Vector3(0.1f, 0.1f, 0.01f)), own.back()));
    }
    // False puts the shared screen material on the mirrors and true restores their own, so the
    // cockpit has to remember the originals before it replaces them.
    cockpit->CheckDigitalMirrors(false);
    for (auto& r : cockpit->mirrorList) EXPECT_EQ(r->sharedMaterial(), screen);
    cockpit->CheckDigitalMirrors(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cockpit->mirrorList[size_t(i)]->sharedMaterial(), own[size_t(i)]);

    for (int i = 0; i < 2; ++i) {
        Gps set;
        set.gpsMeshes = {GameObject::Create("Screen")};
        set.canvas = GameObject::Create("Canvas");
        set.virtualCam = GameObject::Create("Cam");
        cockpit->gpsList.push_back(set);
    }
    // A set counts as shown when its canvas and its screen mesh are both active, so a set that is
    // half switched does not pass.
    auto shown = [&](int i) { return cockpit->gpsList[size_t(i)].canvas->activeSelf() && cockpit->gpsList[size_t(i)].gpsMeshes[0]->activeSelf(); };
    cockpit->TestGps();
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    // Each call moves on by one set and hides the previous one. With two sets the third call wraps
    // round to the first.
    cockpit->TestGps();
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    // Acts on the set chosen last, index 1, and switches off its virtual camera, which was active
    // until now.
    cockpit->TestGpsCam();
    EXPECT_FALSE(cockpit->gpsList[1].virtualCam->activeSelf());
    cockpit->TestGps();
    EXPECT_TRUE(shown(0));
    cockpit->DisableAllGps();
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
}

} // namespace

#include "game/core/MnPlayer.h"
#include "game/race/BodyRefs.h"
#include "support/TempDataFolder.h"

namespace {

TEST_F(CockpitTest, TheRigSwitchesArmsDriverAndGlassWithTheView) {
    RoadvexTest::TempDataFolder dir;
    GameObject::Create("Player")->AddComponent<MnPlayer>();
    auto* car = GameObject::Create("Car");
    auto* refs = GameObject::Create("Body", car->transform())->AddComponent<BodyRefs>();
    refs->innerCam = GameObject::Create("Inner", refs->transform())->transform();
    refs->topCam = GameObject::Create("Top", refs->transform())->transform();
    refs->frontCam = GameObject::Create("Front", refs->transform())->transform();
    Build(WeatherType::Rainy);
    // Build leaves the cockpit at the scene root. It moves under the car's body before the starter
    // fires, so the car is complete when the rig attaches to it.
    cockpit->transform()->SetParent(refs->transform());
    cockpit->DriverGO = GameObject::Create("Driver", cockpit->transform());
    // The windows start with this material. The inner view swaps them to the windscreen's glass
    // and any outside view has to bring this one back, so the two must be different objects.
    cockpit->outGlass = Material::Create("Standard");
    std::vector<MeshRenderer*> windows;
    for (int i = 0; i < 3; ++i) {
        windows.push_back(MeshRenderer::Attach(GameObject::Create("Window", refs->transform()), MeshBuilder::Box(Vector3(1, 1, 0.01f)), cockpit->outGlass));
        cockpit->allWindows.push_back(windows.back());
    }
    auto* rigGo = GameObject::Create("Rig");
    auto* rig = rigGo->AddComponent<MnMainCam>();
    rig->mainCamObject = GameObject::Create("Main Camera")->transform();
    rig->points[0] = GameObject::Create("Outer", rigGo->transform())->transform();
    RaceHooks::ins().myAvatar = [car] { return car; };
    RaceHooks::ins().onRoundStarter.Invoke();
    Frames(1);
    rig->ChangeCam(1);
    for (auto* w : windows) EXPECT_EQ(w->sharedMaterial(), glass);
    EXPECT_TRUE(cockpit->DriverGO->activeSelf());
    EXPECT_TRUE(arms[0]->gameObject()->activeSelf());
    // Leaving the cockpit hides the driver and the wiper arms and restores the outer glass,
    // undoing what view 1 set up.
    rig->ChangeCam(2);
    for (auto* w : windows) EXPECT_EQ(w->sharedMaterial(), cockpit->outGlass);
    EXPECT_FALSE(cockpit->DriverGO->activeSelf());
    EXPECT_FALSE(arms[1]->gameObject()->activeSelf());
    EXPECT_TRUE(cockpit->isWiperRunning);  // the motion follows the weather, not the view
}

} // namespace
