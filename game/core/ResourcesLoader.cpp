/*
 * Fills `loaded_` path by path, in the order of `paths`.
 */
#include "game/core/ResourcesLoader.h"

#include "engine/core/Log.h"

namespace Game {

void ResourcesLoader::Awake() {
    // Runs before the loads, so it cannot touch what they bring in.
    Engine::Resources::UnloadUnusedAssets();
    for (auto& path : paths) {
        auto assets = Engine::Resources::LoadAll(path);
        Engine::Debug::Log("Resources " + path + ": " + std::to_string(assets.size()));
        loaded_.insert(loaded_.end(), assets.begin(), assets.end());
    }
}

} // namespace Game
