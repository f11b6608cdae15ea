#pragma once
// Moves between scenes behind the loading screen with a smoothed progress bar, holds the rooms
// service's message dispatch during the switch and releases the game's pause once the new scene
// is there. Each scene has its own loader; the one that exists after a switch runs the arrival.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/core/Singleton.h"

namespace Engine {
class Scene;
}

namespace Game {

class MnLoader : public Utilities::Singleton<MnLoader> {
    ROADVEX_TYPE(MnLoader)
public:
    // How long the screen stays over a scene that has arrived.
    static constexpr float kHideDelay = 1.2f;

    bool loadAsync = true;
    float progress = 0;      // the load's real progress + 0.1
    float fakeProgress = 0;  // the shown progress, 0..1
    Engine::Ref<Engine::GameObject> loadingScreen;
    Engine::Ref<Engine::UI::Image> fillSprite;
    Engine::Ref<Engine::UI::TextGraphic> fillLabel;
    Engine::Action<> OnLevelLoadStart, OnLevelLoadStartLate, OnLevelLoadFinish, OnLevelLoadFinishLate;

    // Build index of the scene loaded last, taken before its objects are built.
    static int loadedLevel;

    // False (and a log line) for a scene the build list does not have; nothing is held then.
    bool LoadLevel(int buildIndex, bool showDefault);
    bool LoadLevel(const std::string& sceneName, bool showDefault);
    void UpdateProgress(float value);
    void SetLoadingScreen(bool isActive, float delay);
    void Quit();
    // Steps the shown progress (at most the frame time per frame) and redraws the bar.
    void RefreshBar();

    void Awake() override;
    void Update() override { RefreshBar(); }

private:
    bool Load(int buildIndex, bool showDefault);
    Engine::Routine LoadTask(int buildIndex);
    Engine::Routine ScreenTask(bool isActive, float delay);
    void OnArrival(Engine::Scene& scene);

    Engine::TaskHandle screenTask_;
    int lastStepFrame_ = -1;
};

} // namespace Game
