/*
 * Walks the object trees of the loaded scenes depth-first, parents before children, and hands each
 * visited object to a callback. Lists are snapshotted as Ref handles first, so the callback may
 * destroy or move objects during the walk.
 */
#include "engine/core/SceneQuery.h"

#include "engine/core/RuntimeImpl.h"

namespace Engine {

namespace {
void Walk(GameObject* go, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    // An inactive object prunes its entire subtree, as nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !go->activeInHierarchy()) return;
    Ref<GameObject> keep(go);
    fn(*go);
    // The callback may have destroyed the object, in which case its transform must not be touched.
    if (!keep) return;
    std::vector<Ref<Transform>> kids(go->transform()->children().begin(), go->transform()->children().end());
    for (auto& k : kids)
        if (k) Walk(k->gameObject(), fn, includeInactive);
}
} // namespace

void ForEachGameObject(const std::function<void(GameObject&)>& fn, bool includeInactive, bool includeDdol) {
    auto& I = Runtime::impl();
    std::vector<Scene*> scenes;
    for (auto& s : I.scenes) scenes.push_back(s.get());
    if (includeDdol) scenes.push_back(I.ddol.get());
    for (auto* s : scenes) {
        std::vector<Ref<GameObject>> roots(s->GetRootGameObjects().begin(), s->GetRootGameObjects().end());
        for (auto& r : roots)
            if (r) Walk(r.Get(), fn, includeInactive);
    }
}

// Matches one exact layer number, not a mask, and includes objects kept across loads.
std::vector<GameObject*> FindGameObjectsInLayer(int layer, bool includeInactive) {
    std::vector<GameObject*> out;
    ForEachGameObject([&](GameObject& g) {
        if (g.layer() == layer) out.push_back(&g);
    }, includeInactive);
    return out;
}

} // namespace Engine
