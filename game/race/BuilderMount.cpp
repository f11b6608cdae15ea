/*
 * Fills the mount points with fresh inactive copies of the record's prefab, looked up by object
 * name, and hands each copy to the derived mount through Mounted before waking it. objs runs
 * parallel to points, so index i names both a point and its copy.
 */
#include "game/race/BuilderMount.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/AssetMainM.h"
#include "utilities/core/TransformExtensions.h"

namespace Game {

void BuilderMount::Mount(const AssetMainM& record) {
    // The record's object is its part template; the prefab of the same name builds copies.
    const std::string& source = record.gameObject()->name();
    const Engine::Prefab* prefab = Engine::SceneManager::FindPrefab(source);
    // A failed lookup returns before the loop, so the previous copies stay mounted.
    if (!prefab) {
        Engine::Debug::LogError(gameObject()->name() + ": no part named '" + source + "' to mount");
        return;
    }
    Engine::Prefab build = *prefab;
    objs.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        if (objs[i]) Engine::Object::DestroyImmediate(objs[i].Get());
        objs[i] = nullptr;
        // An empty point keeps a null slot in objs, so the later indices still match.
        if (!points[i]) continue;
        Engine::GameObject* copy = Engine::Instantiate(build, points[i].Get(), Engine::InstantiateState::Inactive);
        if (!copy) continue;
        Utilities::TransformExtensions::Reset(copy->transform(), true);
        Mounted(i, *copy);
        objs[i] = copy;
        copy->SetActive(true);
    }
}

} // namespace Game
