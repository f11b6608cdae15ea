#pragma once
// The game's own clock and its one pause switch. The engine's time keeps running; game code
// reads its steps here (0 while paused) and listens to OnPause for what else it must freeze.
// The values are static, so they keep their last refresh in a scene without the component.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnTime : public Utilities::Singleton<MnTime> {
    ROADVEX_TYPE(MnTime)
public:
    static inline bool isPaused = false;
    static inline float timeScale = 1.0f;  // 0 while paused
    static inline float deltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.0f;
    static inline float smoothDeltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float unscaledFixedDeltaTime = 0.0f;
    // Raised after every change of the pause state; handlers read isPaused.
    static inline Engine::Action<> OnPause;

    // The scene's pause window.
    Engine::Ref<Engine::GameObject> refPauseWindow;

    // The new timeScale shows in the clock values from the next refresh on.
    static void SetPause(bool status, bool show);
    // Recomputes the clock values from the engine's timing and timeScale.
    static void Refresh();

    // The scene's audio levels and the mixer belong to managers that plug in here; an empty
    // link (or one answering nothing) means that manager is not alive. The player's music
    // volume is read from the live wallet manager.
    struct SceneAudioLevels {
        float music = 1.0f;
        float objects = 1.0f;
    };
    struct AudioLinks {
        std::function<std::optional<SceneAudioLevels>()> sceneAudio;        // MnSceneAudio's factors
        std::function<void(const std::string& group, float level)> setLevel;  // mixer level, 0..1
    };
    static inline AudioLinks audio;

    void Update() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    void FixedUpdate() override { Refresh(); }

private:
    static void SetLevel(const std::string& group, float level);
};

} // namespace Game
