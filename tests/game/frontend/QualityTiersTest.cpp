/*
 * Follows the quality tier from the device's score to the things it changes: frame rate, camera
 * far clip, shadows and shaders. AutoQuality picks the tier from a table of thresholds and keeps a
 * player's different choice under "xQuality"; QualityOptimizer, LowQualityDisabler and
 * ShaderQualityManager then act on the resulting tier. Make builds that table around the score of
 * the machine running the tests, so each row can name its tier on any host. Components read their
 * settings when they become active, so tests fill them in on an inactive object or set preferences
 * beforehand.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "game/frontend/AutoQuality.h"
#include "game/frontend/LowQualityDisabler.h"
#include "game/frontend/QualityOptimizer.h"
#include "game/frontend/ShaderQualityManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class QualityTiersTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;

    // An AutoQuality brought to life over `thresholds`; a null offset puts them relative to this
    // machine's own score so the rows do not depend on the host.
    AutoQuality* Make(std::vector<float> offsets) {
        // Measured before the real component is made, so the probe object is gone by the time the
        // tier is chosen.
        float score = MachineScore();
        auto* go = GameObject::Create("AutoQuality");
        // Start-up work runs when the object becomes active. If it were active already,
        // AutoQuality would choose from an empty table.
        go->SetActive(false);
        auto* q = go->AddComponent<AutoQuality>();
        q->isDebug = false;
        const char* names[] = {"Low", "Medium", "High", "Ultra", "Fantastic"};
        // There are five names, so offsets may hold at most five entries.
        for (size_t i = 0; i < offsets.size(); ++i) q->infoQuality.push_back({names[i], {0, score + offsets[i]}});
        // The tier is chosen during this call, and callers read valueAuto straight after without
        // running a frame.
        go->SetActive(true);
        return q;
    }
    // The probe stays inactive and only ScoreSystem is called, so it picks no tier and stores no
    // preference. It is destroyed at once, leaving no second AutoQuality in the scene.
    static float MachineScore() {
        auto* go = GameObject::Create("probe");
        go->SetActive(false);
        auto* q = go->AddComponent<AutoQuality>();
        q->ScoreSystem();
        float s = q->scoreSystem;
        Object::DestroyImmediate(go);
        return s;
    }
};

// Thresholds as offsets from the device's score: 0 is exactly reached, positive is out of reach.
TEST_F(QualityTiersTest, AutomaticTierIsTheLastThresholdReached) {
    struct Row {
        const char* what;
        std::vector<float> offsets;
        // Index of the last entry whose threshold the score reaches, or -1 for none. With {-3, 0,
        // 5, -1, 6} entries 0, 1 and 3 are reached, so the tier is 3 even though entry 2 was
        // missed.
        int tier;
    } rows[] = {
        {"score equal to a threshold gets that tier", {-3, -2, -1, 0, 1}, 3},
        {"all reached", {-4, -3, -2, -1, -0.5f}, 4},
        {"not ascending: the last reached wins, not the highest", {-3, 0, 5, -1, 6}, 3},
        {"first threshold out of reach", {1, 2, 3, 4, 5}, -1},
    };
    for (auto& row : rows) {
        Runtime::Reset();
        // A stored choice would replace the automatic tier in valueCurrent, and both are expected
        // to match here.
        PlayerPrefs::DeleteKey("xQuality");
        QualitySettings::SetQualityLevel(2);
        auto* q = Make(row.offsets);
        EXPECT_EQ(q->valueAuto, row.tier) << row.what;
        EXPECT_EQ(q->valueCurrent, row.tier) << row.what;
    }
}

TEST_F(QualityTiersTest, UnreachedTableLeavesNoTierTrueAndRunsAtTheLowRate) {
    QualitySettings::SetQualityLevel(2);
    auto* q = Make({1, 2, 3, 4, 5});
    EXPECT_FALSE(q->IsLowDevice() || q->IsMediumDevice() || q->IsHighDevice() || q->IsUltraDevice() || q->IsFantasticDevice());
    // With no threshold reached the tier is -1, yet this getter gives 0. Code that uses it as an
    // index stays in range, while code asking the Is...Device questions gets false from all five.
    EXPECT_EQ(q->GetCurrentValue(), 0);
    EXPECT_EQ(Application::targetFrameRate(), q->LowFrameRate);
}

TEST_F(QualityTiersTest, OnlyADeviationFromTheAutomaticTierIsStored) {
    QualitySettings::SetQualityLevel(0);
    auto* q = Make({-3, -2, 0, 1, 2});  // automatic High
    ASSERT_EQ(q->valueAuto, 2);
    // The automatic tier is left unstored, so an existing key means the player chose something
    // else.
    EXPECT_FALSE(PlayerPrefs::HasKey("xQuality"));
    EXPECT_EQ(Application::targetFrameRate(), q->HighFrameRate);

    // Tier 4, Fantastic, has no rate of its own in this check: it runs at UltraFrameRate.
    q->OnChange(4);
    EXPECT_EQ(PlayerPrefs::GetInt("xQuality", -1), 4);
    EXPECT_EQ(Application::targetFrameRate(), q->UltraFrameRate);
    q->SetValue(std::string("Medium"));
    EXPECT_EQ(PlayerPrefs::GetInt("xQuality", -1), 1);
    EXPECT_EQ(Application::targetFrameRate(), q->LowFrameRate);  // below High on a phone
    q->SetValue(std::string("no such tier"));  // falls back to the automatic tier
    EXPECT_EQ(q->valueCurrent, 2);
    // Returning to the automatic tier deletes the key, so the next start follows the device again
    // and not an old choice.
    EXPECT_FALSE(PlayerPrefs::HasKey("xQuality"));
}

TEST_F(QualityTiersTest, StoredOverrideIsKeptOrDroppedAtStartUp) {
    struct Row {
        int stored;
        int current;
        bool keptStored;
        bool logged;
    } rows[] = {
        {1, 1, true, false},   // a real override survives the restart
        {7, 2, false, true},   // no tier 7: deleted, the automatic tier runs
        {-3, 2, false, true},
    };
    for (auto& row : rows) {
        Runtime::Reset();
        LogCapture log;
        QualitySettings::SetQualityLevel(0);
        // Written before Make, because the stored value is read while the component starts.
        PlayerPrefs::SetInt("xQuality", row.stored);
        auto* q = Make({-3, -2, 0, 1, 2});
        EXPECT_EQ(q->valueCurrent, row.current) << row.stored;
        // A value outside the table is deleted as well as ignored, so the message is not repeated
        // at every start.
        EXPECT_EQ(PlayerPrefs::HasKey("xQuality"), row.keptStored) << row.stored;
        EXPECT_EQ(log.Contains("is out of range; deleted"), row.logged) << row.stored;
    }
}

TEST_F(QualityTiersTest, ForcedTestTierWinsOnlyOverAHigherRealTier) {
    QualitySettings::SetQualityLevel(0);
    auto* q = Make({-3, 0, 1, 2, 3});  // automatic Medium
    auto* opt = GameObject::Create("QualityOptimizer")->AddComponent<QualityOptimizer>();
    opt->test = true;
    struct Row {
        Quality forced;
        // The lower of the forced and the real tier. With a real Medium (1), a forced Low gives 0,
        // while a forced High (2) still gives 1.
        int current;
        bool low;
    } rows[] = {{Quality::Low, 0, true}, {Quality::Medium, 1, false}, {Quality::High, 1, false}, {Quality::Fantastic, 1, false}};
    for (auto& row : rows) {
        // No frame runs between this and the checks, so the forced tier is read at each query and
        // not copied at start-up.
        opt->testQuality = row.forced;
        EXPECT_EQ(q->GetCurrentValue(), row.current) << int(row.forced);
        EXPECT_EQ(q->IsLowDevice(), row.low) << int(row.forced);
    }
    // The forced Low also reaches the per-object reactions.
    opt->testQuality = Quality::Low;
    auto* go = GameObject::Create("fog card");
    go->SetActive(false);
    // Set up while inactive, as the component reacts on activation. The object then switches
    // itself off inside SetActive(true), which is why activeSelf is false right after.
    go->AddComponent<LowQualityDisabler>()->justDisable = true;
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(QualityTiersTest, OptimizerAppliesTheTierRecordToTheActiveVirtualCamera) {
    QualitySettings::SetQualityLevel(0);
    Make({-3, -2, 0, 1, 2});  // High
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    auto* brain = camGo->AddComponent<CameraBrain>();
    auto* first = GameObject::Create("vcam race")->AddComponent<VirtualCamera>();
    // Made active before the optimizer exists, so the optimizer has to find the current camera
    // itself and not just wait for a change.
    brain->Activate(first);
    auto* opt = GameObject::Create("QualityOptimizer")->AddComponent<QualityOptimizer>();
    // Two records with different distances show that the choice is by tier: 400 belongs to High,
    // and 150 would mean the wrong record.
    opt->settings = {{Quality::Low, {.cameraDistance = 150}}, {Quality::High, {.cameraDistance = 400}}};
    Frames(2);
    EXPECT_FLOAT_EQ(opt->CurrentSettings.cameraDistance, 400);
    EXPECT_FLOAT_EQ(first->lens.farClipPlane, 400);
    // A camera activated later gets the same far clip.
    auto* second = GameObject::Create("vcam cockpit")->AddComponent<VirtualCamera>();
    // The far clip is checked without running a frame, so it has to be applied during Activate.
    brain->Activate(second);
    EXPECT_FLOAT_EQ(second->lens.farClipPlane, 400);
    Frames(1);
    // The real camera is only compared after a frame, in which the brain passes the virtual
    // camera's lens on to it.
    EXPECT_FLOAT_EQ(camGo->GetComponent<Camera>()->farClipPlane, 400);
}

// The tier's shadows go into the applied quality level; a record without them leaves it be.
TEST_F(QualityTiersTest, OptimizerWritesTheTiersShadowsIntoTheAppliedLevel) {
    struct Row {
        const char* what;
        QualityOptimizer::Setting setting;
        // What the level should hold afterwards. Fields the record leaves out keep the level's own
        // values, so "off" changes the mode and still has 1024 and 64.
        LevelShadows want;
    } rows[] = {
        {"off", {.shadows = ShadowQuality::Disable}, {ShadowQuality::Disable, 1024, 64}},
        {"finer and longer", {.shadows = ShadowQuality::All, .shadowResolution = 2048, .shadowDistance = 20}, {ShadowQuality::All, 2048, 20}},
        {"hard only", {.shadows = ShadowQuality::HardOnly, .shadowResolution = 512, .shadowDistance = 12}, {ShadowQuality::HardOnly, 512, 12}},
        {"no shadow values", {.cameraDistance = 300}, {ShadowQuality::All, 1024, 64}},
    };
    for (auto& row : rows) {
        Runtime::Reset();
        // The optimizer writes into shared level settings, so without this a row would start from
        // the shadows of the row before.
        QualitySettings::Reset();  // the High level: all shadows, 1024 texels, 64 units
        Make({-3, -2, 0, 1, 2});   // the High tier
        auto* opt = GameObject::Create("QualityOptimizer")->AddComponent<QualityOptimizer>();
        opt->settings = {{Quality::High, row.setting}};
        Frames(1);
        const LevelShadows& got = QualitySettings::shadows();
        EXPECT_EQ(got.shadows, row.want.shadows) << row.what;
        EXPECT_EQ(got.resolution, row.want.resolution) << row.what;
        EXPECT_FLOAT_EQ(got.distance, row.want.distance) << row.what;
    }
    // Puts the shared level back, so later tests do not inherit the last row's shadows.
    QualitySettings::Reset();
}

// Which shader a material ends with, by the entry's optimizeLevel and the tier.
TEST_F(QualityTiersTest, ShaderSwapFollowsOptimizeLevelAndTestPreferences) {
    struct Row {
        OptimizeLevel level;
        int tier;            // real tier
        int lowPref, highPref;
        // The low shader is used while the tier is not above the entry's level: a High entry
        // covers tiers 0 to 2, Medium 0 and 1, Low just 0. A forcing preference replaces the tier
        // in that comparison.
        bool lowShader;      // a "Standard" material ends on "Standard (Low)"
    } rows[] = {
        {OptimizeLevel::High, 0, 0, 0, true},   {OptimizeLevel::High, 2, 0, 0, true},
        {OptimizeLevel::High, 3, 0, 0, false},  {OptimizeLevel::High, 4, 0, 0, false},
        {OptimizeLevel::Low, 0, 0, 0, true},    {OptimizeLevel::Low, 1, 0, 0, false},
        {OptimizeLevel::Medium, 1, 0, 0, true}, {OptimizeLevel::Medium, 2, 0, 0, false},
        {OptimizeLevel::Low, 4, 1, 0, true},    // "LowShader" forces level 0
        {OptimizeLevel::High, 0, 0, 1, false},  // "HighShader" forces level 4
        {OptimizeLevel::High, 0, 1, 1, false},  // both: High wins
    };
    for (auto& row : rows) {
        Runtime::Reset();
        // Both keys are written in every row, zeros included, so a 1 from an earlier row cannot
        // carry over.
        PlayerPrefs::SetInt("LowShader", row.lowPref);
        PlayerPrefs::SetInt("HighShader", row.highPref);
        // Starts from a level that is never the row's own tier, so the expected result cannot come
        // from a leftover level.
        QualitySettings::SetQualityLevel(row.tier == 0 ? 1 : 0);
        std::vector<float> offsets = {-5, -4, -3, -2, -1};
        // Entries above the wanted tier are moved out of reach. Tier 2 gives {-5, -4, -3, 4, 5},
        // where index 2 is the last one reached.
        for (int i = row.tier + 1; i < 5; ++i) offsets[i] = float(i + 1);
        Make(offsets);
        auto* go = GameObject::Create("ShaderQualityManager");
        go->SetActive(false);
        auto* mgr = go->AddComponent<ShaderQualityManager>();
        // The shader pointers are null, so the swap has to work from the names alone.
        mgr->shaders = {{nullptr, nullptr, "Standard", "Standard (Low)", row.level}, {nullptr, nullptr, "Road", "Road (Low)", row.level}};
        go->SetActive(true);

        auto high = Material::Create("Standard");
        auto low = Material::Create("Road (Low)");
        auto other = Material::Create("Unlit");
        // The materials cover both directions and the exceptions: "Standard" may go down, "Road
        // (Low)" may go up, a null entry is skipped, and "Unlit" is in no entry and must stay as
        // it is.
        mgr->OptimizeShaders(std::vector<MaterialPtr>{high, nullptr, low, other});
        std::string where = "level " + std::to_string(int(row.level)) + " tier " + std::to_string(row.tier);
        EXPECT_EQ(high->shader()->name(), row.lowShader ? "Standard (Low)" : "Standard") << where;
        EXPECT_EQ(low->shader()->name(), row.lowShader ? "Road (Low)" : "Road") << where;
        EXPECT_EQ(other->shader()->name(), "Unlit") << where;
    }
}

} // namespace
