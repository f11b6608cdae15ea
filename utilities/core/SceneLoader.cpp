/*
 * Switches scenes in two steps: Load notes the scene to reach in targetScene, then opens
 * loadingScene. Both are static, so a later Load replaces what an earlier one left there. With the
 * fade on, loadingScene changes at once, but targetScene changes only when the fade's callback
 * runs.
 */
#include "utilities/core/SceneLoader.h"

#include "engine/core/Scene.h"
#include "utilities/core/Fader.h"
#include "utilities/core/SettingsBase.h"
#include "utilities/core/SettingsManagerBase.h"

namespace Utilities {

bool SceneLoader::LoadingFade() {
    auto* s = SettingsManagerBase::Current();
    return s ? s->LoadingFade : true;
}

std::string SceneLoader::SettingsLoadingScreen() {
    auto* s = SettingsManagerBase::Current();
    return s ? s->LoadingScreen : std::string();
}

void SceneLoader::Load(const std::string& sceneName, const std::string& loadingScreen) {
    if (loadingScreen.empty()) {
        std::string fromSettings = SettingsLoadingScreen();
        // No setting: keep the default loading scene rather than open a scene without a name.
        if (!fromSettings.empty()) loadingScene = fromSettings;
    } else {
        loadingScene = loadingScreen;
    }
    if (LoadingFade()) {
        // sceneName is captured by copy because the callback may run after Load has returned, when
        // the caller's string can be gone.
        Fader::ins()->StartFadeTo({0, 0, 0, 1}, 0.4f, [sceneName] {
            targetScene = sceneName;
            Engine::SceneManager::LoadScene(loadingScene);
        });
    } else {
        targetScene = sceneName;
        Engine::SceneManager::LoadScene(loadingScene);
    }
}

} // namespace Utilities
