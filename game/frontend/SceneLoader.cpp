/*
 * Starts the load in Awake and polls it at the end of each frame until progress reaches 1.
 */
#include "game/frontend/SceneLoader.h"

namespace Game {

void SceneLoader::Awake() {
    op_ = Engine::SceneManager::LoadSceneAsync(kBuildIndex, Engine::LoadSceneMode::Additive);
    if (op_) StartCoroutine(Follow());
}

Engine::Routine SceneLoader::Follow() {
    while (progress < 1) {
        co_await Engine::WaitForEndOfFrame();
        // The added 0.1 makes a reported 0.9 count as finished.
        progress = op_->progress() + 0.1f;
    }
}

} // namespace Game
