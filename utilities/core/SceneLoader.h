#pragma once
// Changes scenes through a small loading scene: fade to black, open the loading scene, whose
// loading screen loads the target in the background and lets it take over.
#include <string>

namespace Utilities {

class SceneLoader {
public:
    static inline std::string loadingScene = "Loading";
    static inline std::string targetScene;

    // An empty loadingScreen uses the settings' LoadingScreen.
    static void Load(const std::string& sceneName, const std::string& loadingScreen = {});

    // The settings' switches (defaults when there is no settings asset).
    static bool LoadingFade();
    static std::string SettingsLoadingScreen();
};

} // namespace Utilities
