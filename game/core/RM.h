#pragma once
// Road templates by name, from the prefab registry under "Roads/"; a name never becomes a path.
#include <string>

#include "engine/core/Scene.h"

namespace Game {

class RM {
public:
    static constexpr const char* kRoads = "Roads/";
    // Nothing when no road of that name is registered.
    static const Engine::Prefab* GetRoadPrefab(const std::string& name) { return Engine::SceneManager::FindPrefab(kRoads + name); }
};

} // namespace Game
