/*
 * Holds the engine clocks as static state that only Runtime, a friend, advances; other code reads
 * them and may adjust the step, scale and maximum delta.
 */
#pragma once
// Engine time. Updated once per frame by the runtime; read anywhere on the main thread.
namespace Engine {

class Time {
public:
    // Clocks accumulate in double; around 100000 seconds a float resolves only about 0.008 s, so
    // long-running timing should use the double getters.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Switches to the fixed step during FixedUpdate, so the same movement code works in both
    // loops.
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    // The lower bound keeps the step positive; zero, negative and NaN input all become 0.0001.
    static void SetFixedDeltaTime(float v) { fixedDeltaTime_ = v > 0.0001f ? v : 0.0001f; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    // Real time covered by one fixed step: 0.02 at time scale 0.5 gives 0.04. At scale 0 the plain
    // step is returned to avoid dividing by zero.
    static float fixedUnscaledDeltaTime() { return timeScale_ > 0 ? fixedDeltaTime_ / timeScale_ : fixedDeltaTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float v) { timeScale_ = v < 0 ? 0 : v; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float v) { maximumDeltaTime_ = v; }
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    friend class Runtime;
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0;
    static inline float deltaTime_ = 0, smoothDeltaTime_ = 0, unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f, timeScale_ = 1.0f, maximumDeltaTime_ = 1.0f / 3.0f;
    static inline int frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

} // namespace Engine
