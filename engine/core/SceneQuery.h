#pragma once
// Finding components across loaded scenes: scene by scene, root by root, depth-first.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

// Visits every object in load order; the objects kept across loads come last when asked for.
void ForEachGameObject(const std::function<void(GameObject&)>& fn, bool includeInactive, bool includeDontDestroyOnLoad = true);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false, bool includeDontDestroyOnLoad = true) {
    std::vector<T*> out;
    ForEachGameObject([&](GameObject& go) {
        for (auto& c : go.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && (includeInactive || (go.activeInHierarchy() && c->enabled()) || std::is_same_v<T, Transform>)) out.push_back(t);
    }, includeInactive, includeDontDestroyOnLoad);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachGameObject([&](GameObject& go) {
        if (found) return;
        for (auto& c : go.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && (includeInactive || (go.activeInHierarchy() && c->enabled()))) {
                found = t;
                return;
            }
    }, includeInactive);
    return found;
}

std::vector<GameObject*> FindGameObjectsInLayer(int layer, bool includeInactive = false);

} // namespace Engine
