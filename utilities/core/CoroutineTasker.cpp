/*
 * Keeps a list of tasks and awaits them one by one from a single endless loop. Add only appends;
 * the loop picks a task, records its start in the shared fields and waits for it to finish. Update
 * reads those fields each frame and, when a task runs too long, stops the loop, drops the task and
 * starts a new loop.
 */
#include "utilities/core/CoroutineTasker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Utilities {

namespace {
std::string WithoutClone(std::string name) {
    static const std::string clone = "(Clone)";
    for (size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
    return name;
}

// Game time rounded to two decimals, halves to even, without trailing zeros ("7.5", "12").
std::string RoundedTime(float t) {
    // In the default rounding mode a half goes to the even neighbour: 0.125 gives 12.5 hundredths,
    // then 12, and prints as "0.12".
    double hundredths = std::nearbyint(static_cast<double>(t) * 100.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", hundredths / 100.0);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // "12.00" has lost its zeros by now and is "12.", so the bare point goes too.
    if (s.back() == '.') s.pop_back();
    return s;
}
} // namespace

void CoroutineTasker::Add(Engine::Routine routine, std::string name, int priority) {
    auto task = std::make_shared<CoroutineTask>();
    task->name = std::move(name);
    task->routine = std::move(routine);
    task->priority = priority;
    tasks.push_back(std::move(task));
    ++taskCount;
}

void CoroutineTasker::OnEnable() { StartCoroutine(ProcessCoroutines()); }

void CoroutineTasker::OnDisable() { StopAllCoroutines(); }

void CoroutineTasker::RemoveTask(const std::shared_ptr<CoroutineTask>& task) {
    // Entries without a valid routine are swept out along with the given task.
    std::erase_if(tasks, [&](const std::shared_ptr<CoroutineTask>& t) { return t == task || !t->routine.valid(); });
}

Engine::Routine CoroutineTasker::ProcessCoroutines() {
    for (;;) {
        while (tasks.empty()) co_await Engine::NextFrame();

        // The shared pointer is copied, so the task outlives any change Add makes to the vector
        // while it runs.
        auto task = *std::min_element(tasks.begin(), tasks.end(),
                                      [](auto& a, auto& b) { return a->priority < b->priority; });
        lastTask = task;
        taskStartTime = Engine::Time::time();
        taskRunning = true;
        if (task->routine.valid()) co_await task->routine;
        taskRunning = false;
        --taskCount;
        if (!task->name.empty())
            Engine::Debug::Log(WithoutClone(task->name) + " - Completed at (" + RoundedTime(Engine::Time::time()) +
                               ". sn) - Task Count:" + std::to_string(taskCount));
        co_await Engine::NextFrame();
        RemoveTask(task);
        co_await Engine::NextFrame();
    }
}

void CoroutineTasker::Update() {
    // taskRunning is false between tasks, so idle frames do not count. A task started at 12.0 may
    // still run at 17.0 and is cut off after that.
    if (!taskRunning || !lastTask || Engine::Time::time() - taskStartTime <= kTimeOut) return;
    taskStartTime = Engine::Time::time();
    taskRunning = false;
    StopAllCoroutines();
    Engine::Debug::Log("CoroutineTasker: " + lastTask->name + " Time Out!");
    // RemoveTask takes lastTask by reference, so the reset has to come after it.
    RemoveTask(lastTask);
    lastTask.reset();
    StartCoroutine(ProcessCoroutines());
}

} // namespace Utilities
