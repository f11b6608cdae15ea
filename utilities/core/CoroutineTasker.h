#pragma once
// Runs queued routines one at a time, lowest priority number first (ties in the order added),
// so heavy scene updates spread over frames. A routine running past 5 s of game time is cut off.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "utilities/core/Singleton.h"

namespace Utilities {

struct CoroutineTask {
    std::string name;        // empty: not logged
    Engine::Routine routine;  // absent: completes at once
    int priority = 0;
};

class CoroutineTasker : public Singleton<CoroutineTasker> {
    ROADVEX_TYPE(CoroutineTasker)
public:
    static constexpr float kTimeOut = 5.0f;

    // Finds the tasker in the scene or makes one there.
    static CoroutineTasker* ins() { return FindOrCreate(); }

    // Queues a task; the processing loop picks it up.
    void Add(Engine::Routine routine, std::string name, int priority);

    int taskCount = 0;
    std::shared_ptr<CoroutineTask> lastTask;
    std::vector<std::shared_ptr<CoroutineTask>> tasks;
    float taskStartTime = 0.0f;
    bool taskRunning = false;

    void OnEnable() override;
    void OnDisable() override;
    // The time-out check; Update runs before the engine resumes tasks.
    void Update() override;

private:
    Engine::Routine ProcessCoroutines();
    void RemoveTask(const std::shared_ptr<CoroutineTask>& task);
};

} // namespace Utilities
