#pragma once
// A headless script for the task runner: queued scene jobs finish by priority, and a job that
// runs too long is cut off. It quits on its own when the queue is done.
namespace Content {

inline constexpr const char* kTaskRunnerSceneName = "TaskRunner";

void RegisterTaskRunnerScene();

} // namespace Content
