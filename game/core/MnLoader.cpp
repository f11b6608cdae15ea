#include "game/core/MnLoader.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Game {

int MnLoader::loadedLevel = 0;

namespace {
void Follow() {
    Engine::SceneManager::sceneBuilding.AddListener([](int index) { MnLoader::loadedLevel = index; });
}
// A runtime reset drops the engine's listeners; follow the next loads again from a clean value.
const bool kFollowing = [] {
    Follow();
    Engine::Runtime::AddResetHandler([] {
        MnLoader::loadedLevel = 0;
        Follow();
    });
    return true;
}();
} // namespace

} // namespace Game
