/*
 * Exercises the coroutine queue and the global coroutine starter by letting small routines write
 * what they do, and on which frame, into a shared trace. The queue tests add routines with
 * priorities, advance frames or game seconds, then compare the trace, the log and the counters.
 * The last test uses the starter instead and checks that its handles die with the scene and that
 * its runner is made anew.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "utilities/core/CoroutineTasker.h"
#include "utilities/core/Coroutiner.h"

using namespace Engine;
using Utilities::CoroutineTasker;
using Utilities::Coroutiner;

namespace {
// The frame lists are filled in order of start and end, so while tasks run one at a time the same
// index in both belongs to the same task.
struct Trace {
    std::vector<std::string> lines;
    std::vector<int> startFrames, endFrames;
};

// The body does not run when the routine is made, only when a runner drives it. The id is copied
// into the coroutine, but the trace is held by reference and must outlive the routine.
Routine Work(Trace& t, std::string id, int frames) {
    t.lines.push_back(id + " start");
    t.startFrames.push_back(Time::frameCount());
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    t.lines.push_back(id + " end");
    t.endFrames.push_back(Time::frameCount());
}

// Waits in game time, so a time scale of 0 holds it still.
Routine Timed(Trace& t, std::string id, float s) {
    t.lines.push_back(id + " start");
    co_await WaitForSeconds(s);
    t.lines.push_back(id + " end");
}
} // namespace

class TaskRunner : public RoadvexTest::EngineTest {
protected:
    Trace trace;
};

TEST_F(TaskRunner, RunsByPriorityThenOrderAddedOneAtATime) {
    auto* tasker = CoroutineTasker::ins();
    ASSERT_NE(tasker, nullptr);
    EXPECT_EQ(tasker->gameObject()->name(), "CoroutineTasker (Singleton)");
    EXPECT_EQ(CoroutineTasker::ins(), tasker);
    // Added in an order that differs from the expected one: a lower number runs first, and the two
    // fives keep the order in which they were added.
    tasker->Add(Work(trace, "six", 3), "", 6);
    tasker->Add(Work(trace, "two", 3), "", 2);
    tasker->Add(Work(trace, "five-a", 1), "", 5);
    tasker->Add(Work(trace, "five-b", 1), "", 5);
    EXPECT_EQ(tasker->taskCount, 4);
    // The four tasks wait 3 + 3 + 1 + 1 = 8 frames between them, so 60 leaves ample room for the
    // gaps in the queue.
    Frames(60);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"two start", "two end", "five-a start", "five-a end", "five-b start",
                                                     "five-b end", "six start", "six end"}));
    // Compares each start with the end of the task before it: at least two frames lie between
    // them.
    for (size_t i = 1; i < trace.startFrames.size(); ++i) EXPECT_GE(trace.startFrames[i] - trace.endFrames[i - 1], 2);
    EXPECT_EQ(tasker->taskCount, 0);
    EXPECT_TRUE(tasker->tasks.empty());
}

TEST_F(TaskRunner, CompletionLineDropsCloneAndRoundsGameTime) {
    auto* tasker = CoroutineTasker::ins();
    Seconds(7.5f - 1.0f / 60.0f);  // the task picks up next frame and ends at once
    LogCapture cap;
    tasker->Add(Routine{}, "", 9);  // keeps two tasks counted: no routine, removed unlogged
    tasker->Add(Routine{}, "", 9);
    // The lambda captures nothing, so its routine does not depend on the temporary closure that
    // made it.
    tasker->Add([]() -> Routine { co_return; }(), "Tree(Clone)(LightMap)", 1);
    Frames(1);
    ASSERT_EQ(cap.Lines().size(), 1u);
    // Three tasks were added and the finished one is taken off before the line is written, hence
    // 2. Of the name only the "(Clone)" part is dropped.
    EXPECT_EQ(cap.Lines()[0], "Tree(LightMap) - Completed at (7.5. sn) - Task Count:2");
    Frames(5);
    EXPECT_TRUE(tasker->tasks.empty());
    EXPECT_EQ(tasker->taskCount, 2);
}

TEST_F(TaskRunner, LongTaskIsCutOffAfterFiveSecondsOfGameTimeAndTheQueueMovesOn) {
    auto* tasker = CoroutineTasker::ins();
    LogCapture cap;
    tasker->Add(Timed(trace, "long", 6.0f), "Rain", 1);
    tasker->Add(Work(trace, "next", 1), "Next", 2);
    // Just short of the limit, so a time-out that came early would be caught here.
    Seconds(4.9f);
    EXPECT_EQ(cap.Count("Time Out!"), 0u);
    // Game time frozen: the time-out waits too.
    Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_EQ(cap.Count("Time Out!"), 0u);
    Time::SetTimeScale(1.0f);
    // Game time is now about 4.9 + 0.3 = 5.2 seconds, past the limit; the 3 frozen seconds do not
    // count.
    Seconds(0.3f);
    EXPECT_TRUE(cap.Contains("CoroutineTasker: Rain Time Out!"));
    Seconds(0.5f);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"long start", "next start", "next end"}));
    EXPECT_EQ(tasker->taskCount, 1);  // the cut-off task stays counted
    EXPECT_TRUE(tasker->tasks.empty());
    ASSERT_NE(tasker->lastTask, nullptr);
    // The last task stays readable after the queue has emptied.
    EXPECT_EQ(tasker->lastTask->name, "Next");
}

TEST_F(TaskRunner, DisabledTaskerResumesTheSameRoutineWhereItStopped) {
    auto* tasker = CoroutineTasker::ins();
    tasker->Add(Work(trace, "w", 10), "", 1);
    Frames(3);
    tasker->SetEnabled(false);
    // Twice the routine's whole length, so it would have ended here had it kept running.
    Frames(20);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"w start"}));
    tasker->SetEnabled(true);
    Frames(15);
    // A single "w start" shows that the routine went on from its place; a restart would have
    // written a second one.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"w start", "w end"}));
}

TEST_F(TaskRunner, CoroutinerRunsOnAHiddenObjectRemadeAfterASceneChange) {
    SceneManager::RegisterScene(95, "CrA", [](Scene&) {});
    SceneManager::LoadScene("CrA");
    auto handle = Coroutiner::Start(Work(trace, "a", 100));
    auto* first = Coroutiner::GetRunner();
    EXPECT_EQ(first->gameObject()->name(), "_Coroutiner");
    EXPECT_TRUE(handle.running());
    Coroutiner::Stop(handle);
    EXPECT_FALSE(handle.running());

    // 100 frames is far more than the test runs, so the handle can stop only because the scene
    // went.
    auto survivor = Coroutiner::Start(Work(trace, "b", 100));
    SceneManager::LoadScene("CrA");
    EXPECT_FALSE(survivor.running());
    // Starting again is enough to get a new runner; nothing has to be set up after the load.
    Coroutiner::Start(Work(trace, "c", 1));
    EXPECT_NE(Coroutiner::GetRunner()->GetInstanceID(), first->GetInstanceID());
    Frames(2);
    EXPECT_EQ(trace.lines.back(), "c end");
}
