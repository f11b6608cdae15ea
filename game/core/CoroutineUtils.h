#pragma once
// A wait on real time for timed routines: neither the engine's time scale nor the game's pause
// stretches it. Used as `co_await CoroutineUtils::WaitForUnscaledSeconds(t)`.
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Game {

class CoroutineUtils {
public:
    struct WaitForUnscaledSeconds {
        float time;
        explicit WaitForUnscaledSeconds(float t) : time(t) {}
        // 0 or less ends on the first step without waiting a frame.
        bool await_ready() const noexcept { return time <= 0.0f; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const {
            double end = Engine::Time::realtimeSinceStartupAsDouble() + time;
            Engine::detail::SetWait(h, {Engine::WaitPhase::EndOfFrame,
                                        [end] { return Engine::Time::realtimeSinceStartupAsDouble() >= end; }, -1, nullptr});
        }
        void await_resume() const noexcept {}
    };
};

} // namespace Game
