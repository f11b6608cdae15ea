#pragma once
// The game's own log: lines go to the engine log and to an on-screen panel, with a frame-rate
// counter beside them. All of it only in debug mode.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnDebug : public Utilities::Singleton<MnDebug> {
    ROADVEX_TYPE(MnDebug)
public:
    // The panel keeps at most about this many characters; it is cut from the front.
    static constexpr size_t kMaxChars = 500;
    static constexpr size_t kCutChars = 150;

    bool debugMode = false;
    Engine::Ref<Engine::GameObject> debugParent;
    Engine::Ref<Engine::UI::TextGraphic> debugLabel;
    Engine::Ref<Engine::UI::TextGraphic> fpsText;
    float curFPS = 0;

    // Nothing at all (not even the engine log) without a debug manager in debug mode.
    static void Log(const std::string& debug);
    void pLog(const std::string& debug);

    // One step of the smoothed frame time for a real frame time of `u` seconds.
    void FPS(float u);
    float smoothedFrameTime() const { return dt_; }

    void Start() override;
    void Update() override;

private:
    float dt_ = 0;
};

} // namespace Game
