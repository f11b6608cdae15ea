#pragma once
// Shared pause: any number of holders can keep time stopped; it runs again when the last lets go.
// While nothing holds it, the engine's time scale follows TimeScale.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Utilities {

class TimeManager {
public:
    static bool IsPaused();
    static float TimeScale();
    // Negative or NaN values are ignored; while paused the value waits for the resume.
    static void SetTimeScale(float value);

    // Engine objects count as gone once destroyed; any other pointer is just an identity.
    static void Pause(const Engine::Object* pauseHolder);
    static void Pause(const void* pauseHolder);
    static void Unpause(const Engine::Object* pauseHolder) { Unpause(static_cast<const void*>(pauseHolder)); }
    static void Unpause(const void* pauseHolder);
    static bool IsPausedBy(const Engine::Object* pauseHolder) { return IsPausedBy(static_cast<const void*>(pauseHolder)); }
    static bool IsPausedBy(const void* pauseHolder);

    static Engine::Event<bool>& OnPauseStateChanged();
    static Engine::Event<float>& OnTimeScaleChanged();

private:
    struct Holder {
        const void* id;
        std::shared_ptr<Engine::LifeToken> token;  // set for engine objects
        bool Gone() const { return !id || (token && !token->target); }
    };
    static std::vector<Holder>& Holders();
    static void Add(Holder holder);
    static void ApplyPause();
    static void ApplyResume();
    static void EnsureHooked();
    static void OnSceneUnloaded();
};

} // namespace Utilities
