#pragma once
// Internal state of the runtime; only engine/core sources include this.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

struct TaskState {
    Ref<Component> host;
    std::vector<std::shared_ptr<RoutineFrame>> stack;
    bool stopped = false;
    bool executing = false;
    bool finished = false;
};

struct Runtime::Impl {
    RuntimeOptions options;

    // Every live GameObject is owned here; hierarchy and scenes hold raw pointers into it.
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Object>> graveyard;  // torn down, freed at the end of the frame

    std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes in load order
    std::unique_ptr<Scene> ddol;
    std::vector<std::unique_ptr<Scene>> retiredScenes;  // unloaded; kept so stale Scene* stay readable
    Scene* activeScene = nullptr;
    Scene* buildScene = nullptr;  // scene receiving new roots while a builder runs

    struct Entry {
        int order;
        long long seq;
        Component* c;
    };
    std::vector<Entry> updates, lateUpdates, fixedUpdates, guis;
    // Components enabled while a list is being walked join the lists once the walk is over, so
    // an insertion never shifts the entries still to be called.
    int listDepth = 0;
    std::vector<Ref<Component>> pendingRegister;
    std::vector<Ref<Component>> pendingStart;

    std::vector<std::shared_ptr<TaskState>> tasks;

    struct InvokeEntry {
        Ref<Component> host;
        std::string name;
        std::function<void()> fn;
        double next;
        float rate;
        bool repeating;
        bool cancelled = false;
    };
    std::vector<InvokeEntry> invokes;

    std::vector<std::pair<Ref<Object>, double>> delayedDestroys;
    std::vector<Ref<Object>> destroyQueue;

    struct HookEntry {
        int id;
        HookPhase phase;
        int order;
        Hook fn;
        bool removed = false;
    };
    std::vector<HookEntry> hooks;
    std::vector<HookEntry> pendingHooks;  // added while hooks run
    int hookDepth = 0;
    int nextHookId = 1;

    std::map<std::string, int, std::less<>> executionOrder;
    long long seq = 0;
    int batchDepth = 0;
    std::vector<Ref<GameObject>> batchObjects;

    bool inFrame = false;
    bool quitRequested = false;
    bool quitDone = false;
    std::chrono::steady_clock::time_point lastFrame;
    bool haveLastFrame = false;
    double fixedAccumulator = 0;
    int fixedStepCount = 0;  // physics steps run, for tasks waiting on the next one

    // Scenes.
    struct SceneEntry {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> buildList;
    std::vector<Prefab> prefabs;
    struct PendingLoad {
        int index;
        LoadSceneMode mode;
        AsyncOperationPtr op;  // empty for a synchronous load
    };
    std::vector<PendingLoad> pendingLoads;  // synchronous loads asked for inside a frame
    std::vector<PendingLoad> asyncLoads;    // the front one progresses

    // Helpers used across the core sources.
    void Register(Component* c);
    void InsertIntoLists(Component* c);
    void FlushPendingRegistrations();
    void RunList(std::vector<Entry>& list, const char* what, void (Component::*fn)());
    void Unregister(Component* c);
    void RunHooks(HookPhase phase);
    void RunTasks(WaitPhase phase);
    void StepTask(TaskState& t, WaitPhase phase);
    void ClearTask(TaskState& t);
    void RunInvokes();
    void RunPendingStarts();
    void ProcessDestroys();
    void TearDown(Object* obj);
    void TearDownGameObject(GameObject* go);
    // Takes a live component out of the frame lists and raises OnDisable.
    void GoDormant(Component* c);
    void TearDownComponent(Component* c, bool fromObject);
    void ProcessSceneLoads();
    void DoLoad(int index, LoadSceneMode mode);
    // Makes `s` the active scene, raising the change notice when it is another one.
    void ChangeActiveScene(Scene* s);
    void Broadcast(const std::function<void(Component&)>& fn);
    Scene* SceneForNewRoot();
};

std::string Describe(const Component* c);

// Runs a lifecycle callback; an exception is logged with its object and component.
void CallGuarded(const Component* c, const char* what, const std::function<void()>& fn);

} // namespace Engine
