/*
 * Keeps the build list, the prefab registry and the loaded scenes, all held in the shared
 * Runtime::impl() state, and turns registered builder functions into live objects. A load request
 * is checked against the build list, then either goes straight to DoLoad or waits in a queue that
 * ProcessSceneLoads drains through DoLoad. Unloaded scenes move to retiredScenes instead of being
 * freed, so the pointers handed to event handlers stay readable. Scenes and prefabs have to be
 * registered before they can be loaded or instantiated by name.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

// Adding a root twice keeps its first position, so a scene walk meets the object once.
void Scene::AddRoot(GameObject* go) {
    if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}
void Scene::RemoveRoot(GameObject* go) { std::erase(roots_, go); }

void AsyncOperation::Complete() {
    // A second call is a no-op, so completed fires once; both fields are set before the event so
    // that handlers already read the operation as done.
    if (isDone_) return;
    progress_ = 1.0f;
    isDone_ = true;
    completed.Invoke(*this);
}

// An index owned by another name is refused before anything is erased, so the earlier
// registrations survive. Registering a known name again replaces its entry, even under a new
// index: "A" at 0 registered again at 2 is afterwards found only at 2.
void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    auto& list = Runtime::impl().buildList;
    for (auto& e : list)
        if (e.index == buildIndex && e.name != name) {
            Debug::LogError("Scene '" + name + "' not registered: build index " + std::to_string(buildIndex) + " belongs to '" + e.name + "'.");
            return;
        }
    std::erase_if(list, [&](auto& e) { return e.name == name; });
    list.push_back({buildIndex, std::move(name), std::move(builder)});
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.index < b.index; });
}

// The last registration of a name wins. Changing the vector can invalidate pointers obtained from
// FindPrefab, so those should not be held across a registration.
void SceneManager::RegisterPrefab(Prefab prefab) {
    auto& list = Runtime::impl().prefabs;
    std::erase_if(list, [&](auto& p) { return p.name == prefab.name; });
    list.push_back(std::move(prefab));
}

const Prefab* SceneManager::FindPrefab(std::string_view name) {
    for (auto& p : Runtime::impl().prefabs)
        if (p.name == name) return &p;
    return nullptr;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Runtime::impl().buildList.size()); }

std::string SceneManager::SceneNameAt(int buildIndex) {
    for (auto& e : Runtime::impl().buildList)
        if (e.index == buildIndex) return e.name;
    return {};
}

int SceneManager::BuildIndexOf(std::string_view name) {
    for (auto& e : Runtime::impl().buildList)
        if (e.name == name) return e.index;
    return -1;
}

namespace {
bool Known(int index) {
    for (auto& e : Runtime::impl().buildList)
        if (e.index == index) return true;
    return false;
}
void LogUnknown(const std::string& what) {
    Debug::LogError("Scene '" + what + "' couldn't be loaded because it has not been added to the build list.");
}
} // namespace

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int idx = BuildIndexOf(name);
    if (idx < 0) {
        LogUnknown(std::string(name));
        return false;
    }
    return LoadScene(idx, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& I = Runtime::impl();
    if (!Known(buildIndex)) {
        LogUnknown("#" + std::to_string(buildIndex));
        return false;
    }
    // Inside a frame the load is queued, because replacing scenes at once would tear down objects
    // whose callbacks may still be running. True therefore means the request was accepted, not
    // that the scene exists yet.
    if (I.inFrame) {
        I.pendingLoads.push_back({buildIndex, mode, nullptr});
    } else {
        I.DoLoad(buildIndex, mode);
    }
    return true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int idx = BuildIndexOf(name);
    if (idx < 0) {
        LogUnknown(std::string(name));
        return nullptr;
    }
    return LoadSceneAsync(idx, mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!Known(buildIndex)) {
        LogUnknown("#" + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Queued even outside a frame; nothing is built until ProcessSceneLoads has advanced the
    // operation.
    Runtime::impl().asyncLoads.push_back({buildIndex, mode, op});
    return op;
}

// Unloads the first loaded scene with this name, at once even inside a frame. The
// DontDestroyOnLoad scene is not in the scenes list, so it cannot be unloaded this way.
bool SceneManager::UnloadScene(std::string_view name) {
    auto& I = Runtime::impl();
    for (auto it = I.scenes.begin(); it != I.scenes.end(); ++it) {
        if ((*it)->name() != name) continue;
        Scene* s = it->get();
        // A copy of the root list, so tearing a root down may change the scene's own list during
        // the loop.
        auto roots = s->GetRootGameObjects();
        for (auto* r : roots) I.TearDown(r);
        s->SetLoaded(false);
        sceneUnloaded.Invoke(*s);
        auto owned = std::move(*it);
        I.scenes.erase(it);
        I.retiredScenes.push_back(std::move(owned));
        // Runs after the erase, so front() can no longer be the scene just unloaded; with no scene
        // left the active scene becomes null.
        if (I.activeScene == s) I.ChangeActiveScene(I.scenes.empty() ? nullptr : I.scenes.front().get());
        return true;
    }
    return false;
}

// Answers with the scene that new roots go to, which need not be activeScene while a builder runs.
Scene* SceneManager::GetActiveScene() { return Runtime::impl().SceneForNewRoot(); }
void SceneManager::SetActiveScene(Scene* s) {
    if (s) Runtime::impl().ChangeActiveScene(s);
}
int SceneManager::sceneCount() { return static_cast<int>(Runtime::impl().scenes.size()); }
Scene* SceneManager::GetSceneAt(int index) {
    auto& sc = Runtime::impl().scenes;
    return index >= 0 && index < static_cast<int>(sc.size()) ? sc[index].get() : nullptr;
}
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : Runtime::impl().scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}
Scene* SceneManager::DontDestroyOnLoadScene() { return Runtime::impl().ddol.get(); }

void Runtime::Impl::DoLoad(int index, LoadSceneMode mode) {
    const SceneEntry* entry = nullptr;
    for (auto& e : buildList)
        if (e.index == index) entry = &e;
    if (!entry) return;
    // Copied because the builder may register scenes, which can reallocate buildList under the
    // pointer.
    SceneEntry e = *entry;
    Scene* wasActive = activeScene;
    if (mode == LoadSceneMode::Single) {
        // The list is emptied before the tear-down, so callbacks raised by it find no loaded
        // scenes and no activeScene.
        auto old = std::move(scenes);
        scenes.clear();
        activeScene = nullptr;
        for (auto& s : old) {
            auto roots = s->GetRootGameObjects();
            for (auto* r : roots) TearDown(r);
            s->SetLoaded(false);
            SceneManager::sceneUnloaded.Invoke(*s);
            retiredScenes.push_back(std::move(s));
        }
    }
    scenes.push_back(std::make_unique<Scene>(e.name, e.index));
    Scene* scene = scenes.back().get();
    // Assigned directly instead of through ChangeActiveScene, which would raise the event before
    // the new scene has any objects.
    if (mode == LoadSceneMode::Single || !activeScene) activeScene = scene;
    {
        // The previous value is restored afterwards because builds can nest: a builder that calls
        // LoadScene outside a frame re-enters DoLoad.
        Scene* prev = buildScene;
        buildScene = scene;
        SceneManager::sceneBuilding.Invoke(e.index);
        // Closes at the end of this block, after buildScene is restored; if it is the outermost
        // batch, the new objects wake there, ahead of the two events below.
        ActivationBatch batch;
        try {
            if (e.builder) e.builder(*scene);
        } catch (const std::exception& ex) {
            // A builder that throws leaves a partly filled scene that still counts as loaded, and
            // the events are still raised.
            Debug::LogError("Exception while building scene '" + e.name + "': " + ex.what());
        }
        buildScene = prev;
    }
    // A Single load gets here even when it reloads the same scene, since the new Scene is a
    // different object; wasActive then points into retiredScenes.
    if (activeScene != wasActive) SceneManager::activeSceneChanged.Invoke(wasActive, activeScene);
    SceneManager::sceneLoaded.Invoke(*scene, mode);
}

void Runtime::Impl::ChangeActiveScene(Scene* s) {
    if (activeScene == s) return;
    Scene* was = activeScene;
    activeScene = s;
    SceneManager::activeSceneChanged.Invoke(was, s);
}

void Runtime::Impl::ProcessSceneLoads() {
    // Taken out of the member first, so loads requested while these run wait for the next call.
    // Two queued Single loads both run in order, and the second replaces the first.
    auto loads = std::move(pendingLoads);
    pendingLoads.clear();
    for (auto& l : loads) DoLoad(l.index, l.mode);
    if (asyncLoads.empty()) return;
    // Only the front operation advances, one step per call: 0.3, 0.6, 0.9, then the load on the
    // fourth call. While its allowSceneActivation is false, the operations behind it wait too.
    auto& front = asyncLoads.front();
    auto op = front.op;
    if (op->progress() < 0.9f) {
        op->SetProgress(std::min(0.9f, op->progress() + 0.3f));
    } else if (op->allowSceneActivation) {
        int idx = front.index;
        auto mode = front.mode;
        // Index, mode and op are copied and the entry removed before DoLoad, since the builder may
        // queue further loads and invalidate the reference.
        asyncLoads.erase(asyncLoads.begin());
        DoLoad(idx, mode);
        op->Complete();
    }
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The whole hierarchy moves: passing a child keeps its topmost ancestor and everything below
    // that.
    GameObject* root = go->transform()->root()->gameObject();
    auto& I = Runtime::impl();
    if (root->scene() == I.ddol.get()) return;
    if (root->scene()) root->scene()->RemoveRoot(root);
    root->SetScene(I.ddol.get());
    I.ddol->AddRoot(root);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, InstantiateState state) {
    if (!prefab) {
        Debug::LogError("Instantiate: the prefab '" + prefab.name + "' has no builder.");
        return nullptr;
    }
    // Holds back waking until this function returns, or longer if the caller has a batch open, so
    // the builder can finish wiring first.
    ActivationBatch batch;
    GameObject* go = GameObject::Create(prefab.name + " (Clone)", parent);
    try {
        prefab.build(*go);
    } catch (const std::exception& ex) {
        // The copy is still returned after an exception, with whatever the builder managed to add.
        Debug::LogError("Exception while building prefab '" + prefab.name + "': " + ex.what());
    }
    // Still inside the batch, so nothing of the copy has woken yet.
    if (state == InstantiateState::Inactive) go->SetActive(false);
    return go;
}

GameObject* Instantiate(std::string_view prefabName, Transform* parent, InstantiateState state) {
    const Prefab* p = SceneManager::FindPrefab(prefabName);
    if (!p) {
        Debug::LogError("Instantiate: no prefab named '" + std::string(prefabName) + "'.");
        return nullptr;
    }
    Prefab copy = *p;  // the registry may change while the builder runs
    return Instantiate(copy, parent, state);
}

} // namespace Engine
