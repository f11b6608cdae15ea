/*
 * Remembers the cameras found at the last deactivation, and activation enables those whose
 * reference is still set.
 */
#include "game/core/NewUIHelper.h"

#include "engine/core/SceneQuery.h"

namespace Game {

void NewUIHelper::DeactivateUICameras() {
    // Starts afresh, so entries of an earlier call do not pile up.
    nguiUICamera.clear();
    for (auto* camera : Engine::FindObjectsOfType<Engine::UI::UICamera>()) {
        nguiUICamera.emplace_back(camera);
        camera->SetEnabled(false);
    }
}

void NewUIHelper::ActivateUICameras() {
    for (auto& camera : nguiUICamera)
        if (camera) camera->SetEnabled(true);
}

} // namespace Game
