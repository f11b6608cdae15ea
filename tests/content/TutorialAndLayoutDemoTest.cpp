/*
 * Runs the tutorial and layout demos with recorded input scripts and judges them by the lines they
 * log. Run restarts the runtime on the same data folder, so calling it again within a test shows
 * what was saved: a finished tutorial stays silent and a moved control keeps its place. The last
 * test checks that the ids behind this storage are present and unique.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/input/InputScript.h"
#include "engine/io/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/tutorial/TutorialBase.h"
#include "utilities/ui/UIDraggable.h"

using namespace Engine;

namespace {

// The demo runs as the game runs them: the script from tools/input, read by roadvex's --input.
class DemoRuns : public RoadvexTest::EngineTest {
protected:
    // Held by pointer so that TearDown can remove the folder at a set moment, after the engine has
    // been torn down.
    std::unique_ptr<RoadvexTest::TempDataFolder> folder = std::make_unique<RoadvexTest::TempDataFolder>();
    void TearDown() override {
        // Also covers a test that ended early; a script still playing would send its input into
        // the next one.
        InputScript::Stop();
        EngineTest::TearDown();
        folder.reset();
    }
    // One start of the game on the same data folder: the scene, the script, the frames.
    std::vector<std::string> Run(const char* scene, const std::string& script, int frames, const std::string& prefix) {
        Runtime::Reset();
        // Re-reads what the previous run in the same test stored; the folder itself is not cleared
        // between runs.
        PlayerPrefs::Reload();
        Content::RegisterAll();
        // Created after registration, so the result holds only lines logged from the scene load
        // onwards.
        LogCapture log;
        EXPECT_TRUE(SceneManager::LoadScene(scene));
        if (!script.empty()) {
            std::vector<InputScript::Line> lines;
            std::string error;
            EXPECT_TRUE(InputScript::Load(std::string(ROADVEX_ASSETS_DIR) + "/../tools/input/" + script, lines, error)) << error;
            InputScript::Play(lines);
        }
        Frames(frames);
        // Stops the script even if it has lines left, so that they cannot act on the next run.
        InputScript::Stop();
        std::vector<std::string> out;
        for (auto& l : log.Lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
};

} // namespace

TEST_F(DemoRuns, TheIntroTutorialPlaysOnceThroughBothPanels) {
    auto first = Run("TutorialDemo", "tutorial.txt", 1200, "Tutorial");
    // The step numbers continue from one panel to the next, and the last line is the stored mark
    // that the tutorial is done.
    EXPECT_EQ(first, (std::vector<std::string>{
                         "Tutorial Intro step 1: Welcome to Roadvex.",
                         "Tutorial Intro step 2: Open the garage.",
                         "Tutorial Intro step 3: PaintShop",
                         "Tutorial Intro step 4: Paint costs cash.",
                         "Tutorial Intro step 5: Claim your gift.",
                         "Tutorial Intro step 6: Tap the paint.",
                         "Tutorial-Intro = 1",
                     }));
    // The same script and frames must now print nothing that begins with "Tutorial", because the
    // first run recorded the end.
    EXPECT_TRUE(Run("TutorialDemo", "tutorial.txt", 1200, "Tutorial").empty());
}

TEST_F(DemoRuns, TheControlLayoutIsEditedKeptAndReset) {
    // An empty prefix keeps every line; the message about the created config does not begin with
    // "Layout" and would otherwise be lost.
    auto run1 = Run("LayoutDemo", "layout-edit.txt", 360, "");
    ASSERT_FALSE(run1.empty());
    EXPECT_EQ(std::count(run1.begin(), run1.end(), "UI Draggable Config Created!"), 1);
    // Later lines replace earlier ones, so this gives the final position after all drags, or an
    // empty string if the control was not logged.
    auto last = [](const std::vector<std::string>& lines, const std::string& name) {
        std::string found;
        for (auto& l : lines)
            if (l.rfind("Layout " + name + ":", 0) == 0) found = l;
        return found;
    };
    // The untouched position, as the reset run shows, is 360, -60: 360 + 200 = 560 and -60 + 80 =
    // 20.
    EXPECT_EQ(last(run1, "Nitro"), "Layout Nitro: 560.0, 20.0");  // moved by (+200, +80)
    EXPECT_EQ(last(run1, "Wheel"), "Layout Wheel: 520.0, -180.0");  // its right side on the edge
    // With no input, the positions can only come from the saved layout. Five lines are expected in
    // a fixed order, with the wheel at index 0 and the nitro at 3.
    auto run2 = Run("LayoutDemo", "", 60, "Layout");
    ASSERT_EQ(run2.size(), 5u);
    EXPECT_EQ(run2[0], "Layout Wheel: 520.0, -180.0");
    EXPECT_EQ(run2[3], "Layout Nitro: 560.0, 20.0");
    EXPECT_EQ(last(Run("LayoutDemo", "layout-reset.txt", 180, "Layout"), "Nitro"), "Layout Nitro: 360.0, -60.0");
    // One more start without input shows that the reset itself was saved, and that it covers the
    // wheel too.
    auto run4 = Run("LayoutDemo", "", 60, "Layout");
    ASSERT_EQ(run4.size(), 5u);
    EXPECT_EQ(run4[0], "Layout Wheel: -460.0, -180.0");
    EXPECT_EQ(run4[3], "Layout Nitro: 360.0, -60.0");
}

// Progress and layouts are stored by id: every part and every marked control carries its own.
TEST_F(DemoRuns, ContentGivesEveryPartAndControlAFixedId) {
    Content::RegisterAll();
    // One set serves both scenes, so an id used again in the second scene is caught as well;
    // insert() reports false for a duplicate.
    std::set<std::string> ids;
    int parts = 0, controls = 0;
    // Called once per scene, because loading the next scene removes the objects of the one before.
    // The counters add up over both calls.
    auto collect = [&] {
        for (auto* p : FindObjectsOfType<Utilities::Tutorial::TutorialBase>(true)) {
            EXPECT_FALSE(p->id.empty()) << p->gameObject()->name();
            // The tutorial's name is part of the key, so two tutorials may use the same part id
            // but one may not repeat it.
            EXPECT_TRUE(ids.insert(p->tutorialName + "/" + p->id).second) << p->id;
            ++parts;
        }
        for (auto* d : FindObjectsOfType<Utilities::UI::UIDraggable>(true)) {
            EXPECT_EQ(d->id.size(), 36u) << d->gameObject()->name();
            EXPECT_TRUE(ids.insert(d->id).second) << d->id;
            ++controls;
        }
    };
    ASSERT_TRUE(SceneManager::LoadScene("LayoutDemo"));
    collect();
    ASSERT_TRUE(SceneManager::LoadScene("TutorialDemo"));
    // The panels are prefabs, so they are created by hand for their parts and controls to exist
    // when collect runs.
    for (const char* panel : {"TutorialDemo/Home", "TutorialDemo/Garage"}) Instantiate(panel);
    collect();
    // The totals guard against an empty pass: had no objects been found, the loops above would
    // have checked nothing.
    EXPECT_EQ(parts, 2);
    EXPECT_EQ(controls, 5);
}
