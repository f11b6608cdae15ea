#pragma once
// A headless script for the task runner: queued scene jobs finish by priority, and a job that
// runs too long is cut off. It quits on its own when the queue is done.
namespace Content {

// Outside the shipped build list's range.
constexpr int kTaskRunnerScene = 60;
inline constexpr const char* kTaskRunnerSceneName = "TaskRunner";

void RegisterTaskRunnerScene();

} // namespace Content
