#include "content/scenes/TaskRunnerScene.h"

#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "utilities/core/CoroutineTasker.h"

using namespace Engine;

namespace Content {

namespace {
// Stands in for a heavy scene job spread over frames (light maps, emission, rain renderers).
Routine SceneJob(float seconds) { co_await WaitForSeconds(seconds); }

class TaskRunnerScript : public Component {
    ROADVEX_TYPE(TaskRunnerScript)
public:
    void Start() override {
        auto* tasker = Utilities::CoroutineTasker::ins();
        // Added in this order in one frame; they finish as 2, 5, 6.
        tasker->Add(SceneJob(1.0f), "RainRenderer", 6);
        tasker->Add(SceneJob(0.5f), "Tree(Clone)(LightMap)", 2);
        tasker->Add(SceneJob(0.25f), "Emission", 5);
        // Runs past the five-second limit and is cut off.
        tasker->Add(SceneJob(6.0f), "Storm", 7);
        StartCoroutine(QuitWhenDone(tasker));
    }

private:
    Routine QuitWhenDone(Utilities::CoroutineTasker* tasker) {
        Ref<Utilities::CoroutineTasker> ref(tasker);
        auto drained = [ref] { return !ref || ref->tasks.empty(); };  // named: see MonoExtensions.cpp
        co_await WaitUntil(drained);
        Debug::Log("TaskRunner: queue done");
        Application::Quit();
    }
};
} // namespace

void RegisterTaskRunnerScene() {
    SceneManager::RegisterScene(kTaskRunnerScene, kTaskRunnerSceneName,
                                [](Scene&) { GameObject::Create("TaskRunnerScript")->AddComponent<TaskRunnerScript>(); });
}

} // namespace Content
