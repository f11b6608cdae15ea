#pragma once
// Scenes and prefabs are named builder functions; the build list maps indices to scene names.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

    // Runtime bookkeeping.
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void SetLoaded(bool v) { loaded_ = v; }
    std::vector<GameObject*>& MutableRoots() { return roots_; }
private:
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

// An asynchronous operation that tasks can await.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return isDone_; }
    float progress() const { return progress_; }
    bool allowSceneActivation = true;
    int priority = 0;
    Event<AsyncOperation&> completed;

    bool await_ready() const noexcept { return isDone_; }
    template <class P> void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}

    void SetProgress(float p) { progress_ = p; }
    void Complete();
private:
    bool isDone_ = false;
    float progress_ = 0.0f;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

// Awaits a shared async operation (keeps it alive while waiting).
struct WaitForOperation {
    AsyncOperationPtr op;
    bool await_ready() const noexcept { return !op || op->isDone(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        auto o = op;
        detail::SetWait(h, {WaitPhase::Update, [o] { return o->isDone(); }, detail::CurrentFrame(), o});
    }
    void await_resume() const noexcept {}
};

template <class P> void AsyncOperation::await_suspend(std::coroutine_handle<P> h) {
    detail::SetWait(h, {WaitPhase::Update, [this] { return isDone_; }, detail::CurrentFrame(), nullptr});
}

using SceneBuilder = std::function<void(Scene&)>;

struct Prefab {
    std::string name;
    // Fills `root` (already named "<name> (Clone)" or the template's name). May deactivate it.
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Build list and prefab registry, filled by content/.
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    static void RegisterPrefab(Prefab prefab);
    static const Prefab* FindPrefab(std::string_view name);
    static int sceneCountInBuildSettings();
    static std::string SceneNameAt(int buildIndex);
    static int BuildIndexOf(std::string_view name);  // -1 when unknown

    // Loads now (or at the end of the running frame). Unknown scene: false and a log line.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress rises to 0.9, waits there until allowSceneActivation, then completes.
    // Unknown scene: an empty pointer and a log line.
    static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(std::string_view name);

    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* s);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    // The hidden scene for objects that survive scene loads.
    static Scene* DontDestroyOnLoadScene();

    static inline Event<Scene&, LoadSceneMode> sceneLoaded;
    static inline Event<Scene&> sceneUnloaded;
    // Before a scene's builder runs: its build index, so its objects can read it at creation.
    static inline constinit Event<int> sceneBuilding;
    // The active scene changed (previous, new; either may be none). A load raises it once the new
    // scene's objects are built and awake, before sceneLoaded.
    static inline Event<Scene*, Scene*> activeSceneChanged;
};

void DontDestroyOnLoad(GameObject* go);

// Runs the prefab's builder; the copy is named with " (Clone)" behind the prefab's name.
// An inactive copy wakes (Awake, OnEnable) only when it is activated, so the caller can place
// and parent it first.
enum class InstantiateState { AsBuilt, Inactive };
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, InstantiateState state = InstantiateState::AsBuilt);
GameObject* Instantiate(std::string_view prefabName, Transform* parent = nullptr,
                        InstantiateState state = InstantiateState::AsBuilt);

} // namespace Engine
