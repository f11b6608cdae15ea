/*
 * Runs the task runner scene until it quits by itself and compares the progress lines it logged
 * with an exact list: three jobs complete while the task count falls from 3 to 1, then the storm
 * job is stopped by its time limit.
 */
#include "content/scenes/TaskRunnerScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace Engine;

class TaskRunnerScene : public RoadvexTest::EngineTest {};

TEST_F(TaskRunnerScene, FinishesByPriorityCutsOffTheLongJobAndQuits) {
    Content::RegisterTaskRunnerScene();
    LogCapture cap;
    ASSERT_TRUE(SceneManager::LoadScene(Content::kTaskRunnerSceneName));
    // The cap keeps a scene that does not quit from hanging the test.
    int frames = Runtime::Run(2000);
    EXPECT_LT(frames, 2000);  // it quit by itself
    std::vector<std::string> lines;
    for (auto& l : cap.Lines())
        if (l.find("Completed at") != std::string::npos || l.find("CoroutineTasker") != std::string::npos) lines.push_back(l);
    // Comparing the whole list catches a missing, extra or reordered line. The times are part of
    // the text, so a changed job length shows up here too.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Tree(LightMap) - Completed at (0.53. sn) - Task Count:3",
                         "Emission - Completed at (0.82. sn) - Task Count:2",
                         "RainRenderer - Completed at (1.85. sn) - Task Count:1",
                         "CoroutineTasker: Storm Time Out!",
                     }));
}
