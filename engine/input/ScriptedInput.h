#pragma once
// The input backend of tests and headless runs: events queued against future frames.
#include <functional>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace Engine {

class ScriptedInput {
public:
    // Runs `feed` at the start of the frame `framesFromNow` frames after the current one
    // (0 = the next frame to run).
    static void At(int framesFromNow, std::function<void()> feed);
    // Holds the key down for `frames` frames, starting `framesFromNow` frames on.
    static void HoldKey(KeyCode key, int frames, int framesFromNow = 0);
    static void TapKey(KeyCode key, int framesFromNow = 0) { HoldKey(key, 1, framesFromNow); }
    static void Tilt(Vector3 acceleration, int framesFromNow = 0);
    static int pending();
    static void Clear();
};

} // namespace Engine
