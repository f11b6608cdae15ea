/*
 * Checks that cabin windows slide, light their buttons and fade the audio mixers, and that the
 * dirt component picks its materials and gives way to the quality tier. The window tests share a
 * fixture that builds one car body; each then presses a window, lets simulated seconds pass and
 * reads back positions, colours and mixer values. The dirt tests build their own scene, call
 * Initiate by hand and look at which materials were collected and whether the component is still
 * enabled. Waits run slightly past the expected end of a movement, so their lengths depend on the
 * durations in the tested components.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/frontend/AutoQuality.h"
#include "game/frontend/ShaderQualityManager.h"
#include "game/race/HelperCockpit.h"
#include "game/race/RaceHooks.h"
#include "game/race/VehicleDirt.h"
#include "game/race/VehicleWindows.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// Builds a body with two windows and two buttons, with the left window closed. The right window
// gets no end positions, so tests can measure movement only on the left one.
class WindowsTest : public RoadvexTest::EngineTest {
protected:
    VehicleWindows* windows = nullptr;
    Transform* left = nullptr;
    std::shared_ptr<AudioMixer> mainMix, cabinMix;
    MaterialPtr buttonMat;
    void SetUp() override {
        EngineTest::SetUp();
        mainMix = AudioMixer::Create("Main", {{"Master", "", ""}, {"wind", "Master", "WindVolume"}, {"day", "Master", "DaySoundIntVolume"},
                                              {"rain", "Master", "RainIntVolume"}});
        // These are the levels for closed windows. The fade test expects exactly these numbers
        // again after closing, so change both places together.
        mainMix->SetFloat("WindVolume", -10);
        mainMix->SetFloat("DaySoundIntVolume", -20);
        mainMix->SetFloat("RainIntVolume", -5);
        cabinMix = AudioMixer::Create("Vehicle", {{"Master", "", ""}, {"interior", "Master", "Interior_Parameter"}});
        auto* body = GameObject::Create("Body");
        // The body stays inactive while its fields are filled and is switched on at the end, so
        // that activation finds mixers, windows and buttons in place.
        body->SetActive(false);
        windows = body->AddComponent<VehicleWindows>();
        windows->playAudio = true;
        windows->mixerMain = mainMix;
        windows->vehicleMixer = cabinMix;
        left = GameObject::Create("WindowL", body->transform())->transform();
        windows->windowLeft = left;
        windows->windowRight = GameObject::Create("WindowR", body->transform())->transform();
        windows->closedPosLeft = {0, 0.6f, 0};
        windows->openedPosLeft = {0, 0.3f, 0};
        // The travel is 0.6 - 0.3 = 0.3, which gives three steps of 0.1 for partial presses.
        left->SetLocalPosition(windows->closedPosLeft);
        windows->buttonAnimations = true;
        buttonMat = Material::Create("Standard");
        buttonMat->SetMainColor(Color(0.2f, 0.2f, 0.2f, 1));
        // Both buttons are attached with the same material, which lets a test show that lighting
        // one leaves the other alone.
        for (auto* slot : {&windows->windowLeftButton, &windows->windowRightButton}) {
            auto* b = GameObject::Create("Button", body->transform());
            MeshRenderer::Attach(b, MeshBuilder::Box(Vector3(0.02f, 0.02f, 0.02f)), buttonMat);
            *slot = b->transform();
        }
        windows->windowLeftButtonRot = {0, 0, 20};
        windows->windowRightButtonRot = {0, 0, -20};
        body->SetActive(true);
        Frames(1);
    }
    // Height relative to the body, the same space as closedPosLeft and openedPosLeft.
    float Y() const { return left->localPosition().y; }
};

// A press with false moves one step. The direction turns round at each end: three presses go down
// from 0.6 to 0.3, three more come back up.
TEST_F(WindowsTest, SixPressesOpenInStepsThenClose) {
    const float expected[] = {0.5f, 0.4f, 0.3f, 0.4f, 0.5f, 0.6f};
    float from = Y();
    for (float y : expected) {
        windows->LeftWindow(false);
        // A move takes about 2.5 s, so 1.25 s is the middle: the first press is then near (0.6 +
        // 0.5) / 2 = 0.55. The 1.3 s that follow bring the total to 2.55 s, just past the end.
        Seconds(1.25f);
        EXPECT_NEAR(Y(), (from + y) / 2, 0.01f);  // linear: halfway at half time
        Seconds(1.3f);
        from = y;
        EXPECT_NEAR(Y(), y, 1e-3) << y;
        EXPECT_TRUE(windows->_leftWindowComplete);
    }
    EXPECT_EQ(windows->_leftWindowStep, 0);
    // The flag is true with the window shut: it tells that the next press will open, not that the
    // window is open now.
    EXPECT_TRUE(windows->_leftWindowOpen);
}

TEST_F(WindowsTest, AFullPressGoesToTheEndAndAPressWhileMovingIsIgnored) {
    windows->LeftWindow(false);
    Seconds(2.6f);
    // A press with true skips the remaining steps, here from 0.5 straight to 0.3. It takes the
    // same time as a single step, so the duration belongs to the move and not to the distance.
    windows->LeftWindow(true);
    Seconds(1);
    windows->LeftWindow(true);  // still moving: ignored
    // 1 + 1.6 = 2.6 s counted from the accepted press. Had the second press counted, the window
    // would not be resting at 0.3 with step 3.
    Seconds(1.6f);
    EXPECT_NEAR(Y(), 0.3f, 1e-3);
    EXPECT_EQ(windows->_leftWindowStep, 3);
    EXPECT_FALSE(windows->_leftWindowOpen);
    windows->LeftWindow(true);
    Seconds(2.6f);
    EXPECT_NEAR(Y(), 0.6f, 1e-3);
}

TEST_F(WindowsTest, TheCabinMixFadesBothWays) {
    windows->LeftWindow(false);
    // The fades are finished after 2.1 s, before the glass stops moving.
    Seconds(2.1f);
    EXPECT_NEAR(mainMix->GetFloat("WindVolume"), 5, 1e-3);
    EXPECT_NEAR(mainMix->GetFloat("DaySoundIntVolume"), 10, 1e-3);
    EXPECT_NEAR(mainMix->GetFloat("RainIntVolume"), 0, 1e-3);
    EXPECT_NEAR(cabinMix->GetFloat("Interior_Parameter"), 6, 1e-3);
    // Brings the wait to 2.6 s so the window has stopped; a press during the movement would be
    // ignored.
    Seconds(0.5f);
    windows->LeftWindow(true);  // open further: still open
    Seconds(2.6f);
    windows->LeftWindow(true);  // closed
    Seconds(2.1f);
    EXPECT_NEAR(mainMix->GetFloat("WindVolume"), -10, 1e-3);
    EXPECT_NEAR(mainMix->GetFloat("DaySoundIntVolume"), -20, 1e-3);
    EXPECT_NEAR(mainMix->GetFloat("RainIntVolume"), -5, 1e-3);
    EXPECT_NEAR(cabinMix->GetFloat("Interior_Parameter"), 0, 1e-3);
}

TEST_F(WindowsTest, TheButtonLightsAndAPressDuringItsAnimationCannotKeepItGreen) {
    // Taken from the renderer's materials, not from buttonMat, because the colour change is made
    // on the renderer's own instance.
    auto own = windows->windowLeftButton->gameObject()->GetComponent<MeshRenderer>()->materials()[0];
    // With the window done after 1 s, a second press is accepted while the button is still
    // animating, which the default time would not allow.
    windows->_closeTime = 1;  // shorter than the button's 2 s
    windows->LeftWindow(false);
    Frames(1);
    EXPECT_EQ(own->color(), Color(0, 1, 0, 1));
    // DeltaAngle gives a signed difference, so an angle just below 360 would count as negative and
    // fail here.
    EXPECT_GT(Mathf::DeltaAngle(0, windows->windowLeftButton->localEulerAngles().z), 0);
    Seconds(1.2f);
    EXPECT_EQ(own->color(), Color(0, 1, 0, 1));
    // Pressed again while the button is still on its way back (green): the rest colour stays.
    windows->LeftWindow(false);
    // Longer than a whole button animation. If the second press had stored the current green as
    // the rest colour, the button would stay green after this wait.
    Seconds(3.5f);
    EXPECT_EQ(own->color(), Color(0.2f, 0.2f, 0.2f, 1));
    auto right = windows->windowRightButton->gameObject()->GetComponent<MeshRenderer>()->materials()[0];
    windows->RightWindow(false);
    Frames(1);
    EXPECT_EQ(right->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(own->color(), Color(0.2f, 0.2f, 0.2f, 1));
}

// GoogleTest constructs a new fixture object for each test, so every dirt test gets its own folder
// object.
class DirtTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;  // the tiers read and keep the player's override
};

TEST_F(DirtTest, WipingOpensTheCleanAreaAndDirtStaysZero) {
    auto* body = GameObject::Create("Body");
    body->SetActive(false);
    auto* cockpit = body->AddComponent<HelperCockpit>();
    auto* windows = body->AddComponent<VehicleWindows>();
    auto* dirt = body->AddComponent<VehicleDirt>();
    auto glass = Material::Create("Windscreen");
    auto* front = GameObject::Create("Windscreen", body->transform());
    MeshRenderer::Attach(front, MeshBuilder::Box(Vector3(1, 0.5f, 0.01f)), glass);
    windows->windowFront = front->transform();
    body->SetActive(true);
    dirt->Initiate();
    ASSERT_TRUE(dirt->frontWindow);
    EXPECT_NE(dirt->frontWindow, glass);  // its own instance
    EXPECT_EQ(dirt->materials.size(), 1u);
    EXPECT_EQ(dirt->frontWindow->GetVector("_CleanLocV3"), Vector4(20000, 20000, 20000, 0));
    // Without a cockpit windscreen the value lands on the renderer's instance.
    cockpit->isWiperRunning = true;
    // The wiper value climbs to about 0.5 in one second of wiping.
    Seconds(1);
    EXPECT_NEAR(dirt->frontWindow->GetFloat("_Wiper"), 0.5f, 0.01);
    // From here the value goes to the cockpit's material. It reads about 0.48 there, 0.02 lower
    // after two seconds without wiping, so the running value carries on when its target changes.
    cockpit->frontWindow = Material::Create("Windscreen");
    cockpit->isWiperRunning = false;
    // A non-zero start makes the later check meaningful: the zero must have been written by the
    // component while it ran.
    dirt->frontWindow->SetFloat("_DirtIntensity", 0.7f);
    Seconds(2);
    EXPECT_NEAR(cockpit->frontWindow->GetFloat("_Wiper"), 0.5f - 0.02f, 0.002);
    EXPECT_FLOAT_EQ(dirt->frontWindow->GetFloat("_DirtIntensity"), 0);
}

TEST_F(DirtTest, ATrailerCollectsOnlyItsDirtSlots) {
    auto* body = GameObject::Create("Trailer");
    auto* dirt = body->AddComponent<VehicleDirt>();
    dirt->isTrailer = true;
    auto* r = MeshRenderer::Attach(GameObject::Create("Box", body->transform()), MeshBuilder::Box(Vector3(1, 1, 1)), Material::Create("Standard"));
    auto dirty = Material::Create("Standard (Dirt)");
    // Guards the premise of the test: the second material has the property that the plain one is
    // meant to lack.
    ASSERT_TRUE(dirty->HasProperty("_CleanLocV3"));
    r->SetSharedMaterials({Material::Create("Standard"), dirty});
    dirt->Initiate();
    ASSERT_EQ(dirt->materials.size(), 1u);
    // Compared with the renderer's instance in slot 1, not with the material passed in, since the
    // component works on instances.
    EXPECT_EQ(dirt->materials[0], r->materials()[1]);
    Seconds(1);  // a trailer has no windscreen to clean
    EXPECT_FALSE(dirt->frontWindow);
}

// Even with dirt off, Initiate hands the body's renderers to the shader hook, one here for the
// single part. It collects no materials.
TEST_F(DirtTest, LowAndMediumTiersSwitchDirtOff) {
    for (bool low : {true, false}) {
        Runtime::Reset();
        if (low) RaceHooks::ins().isLowDevice = [] { return true; };
        else RaceHooks::ins().isMediumDevice = [] { return true; };
        int optimised = 0;
        RaceHooks::ins().optimizeShaders = [&](const std::vector<MeshRenderer*>& rs) { optimised = int(rs.size()); };
        auto* body = GameObject::Create("Body");
        MeshRenderer::Attach(GameObject::Create("Part", body->transform()), MeshBuilder::Box(Vector3(1, 1, 1)), Material::Create("Standard"));
        auto* dirt = body->AddComponent<VehicleDirt>();
        dirt->Initiate();
        EXPECT_FALSE(dirt->enabled());
        EXPECT_EQ(optimised, 1);
        EXPECT_TRUE(dirt->materials.empty());
    }
}

// The live tier managers, not stand-ins: the tier decides whether dirt runs, and the body's
// materials take the tier's shader.
TEST_F(DirtTest, TheLiveQualityTiersDecideDirtAndShaders) {
    struct Row {
        int tier;
        bool dirtRuns;
        // Tiers 0 and 1 lose dirt and get the low shader, while 2 and 4 keep both. The change
        // therefore lies between 1 and 2, matching the Medium level in the swap table.
        const char* shader;
    } rows[] = {{0, false, "Standard (Low)"}, {1, false, "Standard (Low)"}, {2, true, "Standard"}, {4, true, "Standard"}};
    for (const Row& row : rows) {
        Runtime::Reset();
        auto* managers = GameObject::Create("Quality");
        managers->SetActive(false);
        auto* tiers = managers->AddComponent<AutoQuality>();
        tiers->isDebug = false;
        tiers->infoQuality = {{"Low", {0, 0}}, {"Medium", {0, 0}}, {"High", {0, 0}}, {"Ultra", {0, 0}}, {"Fantastic", {0, 0}}};
        managers->SetActive(true);
        // The tier has to be set before the shader manager's Awake below, which reads it.
        tiers->SetValue(row.tier);
        auto* swap = GameObject::Create("Shaders")->AddComponent<ShaderQualityManager>();
        swap->shaders = {{Shader::Find("Standard"), Shader::Find("Standard (Low)"), "Standard", "Standard (Low)", OptimizeLevel::Medium}};
        swap->Awake();  // re-reads the tier after the table is filled

        auto* body = GameObject::Create("Body");
        // A new material for each row, because the swap changes this shared material itself;
        // reusing it would carry the low shader into the next row.
        auto paint = Material::Create("Standard");
        MeshRenderer::Attach(GameObject::Create("Part", body->transform()), MeshBuilder::Box(Vector3(1, 1, 1)), paint);
        auto* dirt = body->AddComponent<VehicleDirt>();
        dirt->Initiate();
        EXPECT_EQ(dirt->enabled(), row.dirtRuns) << row.tier;
        EXPECT_EQ(paint->shader()->name(), row.shader) << row.tier;
    }
    Runtime::Reset();  // no tier managers: the highest tier, nothing swapped
    auto* body = GameObject::Create("Body");
    auto paint = Material::Create("Standard");
    MeshRenderer::Attach(GameObject::Create("Part", body->transform()), MeshBuilder::Box(Vector3(1, 1, 1)), paint);
    auto* dirt = body->AddComponent<VehicleDirt>();
    dirt->Initiate();
    EXPECT_TRUE(dirt->enabled());
    EXPECT_EQ(paint->shader()->name(), "Standard");
}

} // namespace
