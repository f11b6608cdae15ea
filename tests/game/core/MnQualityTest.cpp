/*
 * Checks how a quality level is derived from hardware figures, and when a requested level is
 * applied. The fixture sets up the debug log and the popup, then obtains the manager, which
 * measures and logs as it is created. Tests overwrite its figures or autoLevel, call Score or
 * SetQualityLevel, and read the outcome from the event counters, the popup and QualitySettings.
 * Requests up to autoLevel apply directly, while higher ones wait for the popup's answer.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/render/QualitySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPopup.h"
#include "game/core/MnQuality.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Game::MnQuality;

namespace {

class MnQualityTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The quality level is global state, so it is reset here and again in TearDown to keep one
        // test's level out of the next.
        QualitySettings::Reset();
        // The quality lines go through the game's debug log; the question through its popup.
        GameObject::Create("Debug")->AddComponent<Game::MnDebug>()->debugMode = true;
        auto* go = GameObject::Create("Popup");
        popup = go->AddComponent<Game::MnPopup>();
        popup->refPopup1 = GameObject::Create("Two", go->transform())->AddComponent<Game::MenuRefs>();
        // Must start hidden, because asked() takes this object's active state to mean that a
        // question is open.
        popup->refPopup1->gameObject()->SetActive(false);
        popup->acceptButton = GameObject::Create("Yes", go->transform())->AddComponent<Game::DelegateWidget>();
        popup->declineButton = GameObject::Create("No", go->transform())->AddComponent<Game::DelegateWidget>();
        popup->infoLabel = GameObject::Create("Info", go->transform())->AddComponent<UI::TextGraphic>();
        popup->acceptLabel = GameObject::Create("AcceptLabel", go->transform())->AddComponent<UI::TextGraphic>();
        // Creation logs the measurements at once, so the debug object has to exist before this
        // call.
        q = MnQuality::ins();
        // Keeps the "name:value" lines by asking for a colon and no space. The copy is taken here,
        // before a test can add similar lines such as "SetQualityLevelNow:1".
        for (auto& l : capture.Lines())
            if (l.find(':') != std::string::npos && l.find(' ') == std::string::npos) log.push_back(l);
        q->OnQualityChange.AddListener([this] { ++changes; });
        q->OnQualityCancel.AddListener([this] { ++cancels; });
    }
    void TearDown() override {
        QualitySettings::Reset();
        EngineTest::TearDown();
    }
    // Being a member, it is constructed before SetUp runs and so already records when the manager
    // logs its measurements.
    LogCapture capture;
    MnQuality* q = nullptr;
    Game::MnPopup* popup = nullptr;
    std::vector<std::string> log;
    bool asked() const { return popup->refPopup1->gameObject()->activeSelf(); }
    void Accept() { popup->acceptButton->onClick.Invoke(); }
    void Decline() { popup->declineButton->onClick.Invoke(); }
    int changes = 0, cancels = 0;
};

// The expected scores equal the mean of vram/1024, ram/2048 and cpus/4. For 512, 1024 and 4 that
// is (0.5 + 0.5 + 1) / 3 = 0.6667, which reaches level 1, while 0.5 still gives level 0.
TEST_F(MnQualityTest, HardwareScoresPickTheHighestLevelWhoseThresholdIsMet) {
    struct Case {
        int vram, ram, cpus;
        float system;
        int level;
    } cases[] = {
        {2048, 4096, 8, 2.0f, 2},
        {512, 1024, 4, 0.6666667f, 1},
        {256, 1024, 2, 0.4166667f, 0},
        {1024, 2048, 0, 0.6666667f, 1},
        {1024, 1024, 0, 0.5f, 0},
        {1024, 2048, 4, 1.0f, 2},     // exactly the top threshold
    };
    for (const auto& c : cases) {
        q->vRam = c.vram, q->ram = c.ram, q->cpus = c.cpus;
        // Cleared so that a level left by the previous case cannot pass for this one's result.
        q->autoLevel = 0;
        q->Score();
        EXPECT_NEAR(q->systemScore, c.system, 1e-3f) << c.vram << "/" << c.ram << "/" << c.cpus;
        EXPECT_EQ(q->autoLevel, c.level) << c.vram << "/" << c.ram << "/" << c.cpus;
    }
    // A score equal to a threshold reaches it.
    q->defaultScores = {0, 0.5f, 1};
    // Gives (0.5 + 0.5 + 0.5) / 3 = 0.5, exactly the middle threshold just set. Under the default
    // thresholds, the same score gave level 0 above.
    q->vRam = 512, q->ram = 1024, q->cpus = 2;
    q->Score();
    EXPECT_EQ(q->autoLevel, 1);
}

TEST_F(MnQualityTest, CreationMeasuresAndLogsEveryValueInOrder) {
    const char* names[] = {"shaderLevel:", "vRam:", "ram:", "cpus:", "pixelCount:", "shaderScore:", "vRamScore:",
                           "ramScore:", "cpuScore:", "hardwareScore:", "screenScore:", "systemScore:", "autoLevel:"};
    // An assertion, since the loop below indexes both lists in step and the last check reads
    // log[12].
    ASSERT_EQ(log.size(), std::size(names));
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].rfind(names[i], 0), 0u) << log[i];
    EXPECT_EQ(q->cpus, SystemInfo::processorCount());
    EXPECT_EQ(log[12], "autoLevel:" + std::to_string(q->autoLevel));
}

TEST_F(MnQualityTest, LevelsUpToTheAutomaticOneApplyAtOnce) {
    // Set by hand so that the outcome does not depend on the machine running the tests.
    q->autoLevel = 1;
    q->SetQualityLevel(1);
    EXPECT_EQ(q->curLevel, 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(asked());
    EXPECT_TRUE(capture.Contains("SetQualityLevelNow:1"));
}

TEST_F(MnQualityTest, AHigherLevelAsksFirstAndOnlyAcceptingAppliesIt) {
    Localization::LoadTable(Json::parse(R"({"English": {"YouMayLosePerformace": "You may lose performance", "Accept": "OK"}})"));
    Localization::SetLanguage("English");
    q->autoLevel = 1;
    // Level 0 lies within autoLevel, so it applies without a question and gives a known level for
    // the declined request to fall back to.
    q->SetQualityLevel(0);
    q->SetQualityLevel(2);
    ASSERT_TRUE(asked());
    EXPECT_EQ(popup->infoLabel->text(), "You may lose performance");
    EXPECT_EQ(popup->acceptLabel->text(), "OK");
    Decline();
    EXPECT_EQ(q->curLevel, 0);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(changes, 1);  // only the first, direct change

    q->SetQualityLevel(2);
    Accept();
    EXPECT_EQ(q->curLevel, 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(changes, 2);
    // The table and language are global and would otherwise carry over into later tests.
    Localization::Clear();
}

// With nobody to ask, the request ends as a refusal would: the level stays and OnQualityCancel
// fires.
TEST_F(MnQualityTest, WithoutAPopupAHigherLevelIsDeclined) {
    Object::DestroyImmediate(popup->gameObject());
    q->autoLevel = 0;
    q->SetQualityLevel(2);
    EXPECT_EQ(q->curLevel, 0);
    EXPECT_EQ(cancels, 1);
}

// The lookup is static, so no fixture is needed. An unknown name such as "Ultra" yields 0, the
// same as "Low", so a result of 0 does not prove that the name was recognised.
TEST(MnQualityNames, NamesMapToTheEngineLevels) {
    EXPECT_EQ(MnQuality::GetQualityLevel("Low"), 0);
    EXPECT_EQ(MnQuality::GetQualityLevel("Medium"), 1);
    EXPECT_EQ(MnQuality::GetQualityLevel("High"), 2);
    EXPECT_EQ(MnQuality::GetQualityLevel("Ultra"), 0);
    // The engine's names at those indices map back.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MnQuality::GetQualityLevel(QualitySettings::names()[i]), i);
}

} // namespace
