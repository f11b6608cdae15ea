#pragma once
// The one shared random engine, seeded once from the system's random device.
#include <cstdint>
#include <random>
#include <string>

#include "engine/math/Math.h"

namespace Engine {

class Random {
public:
    // Integers: max is excluded (a range with max <= min answers min).
    static int Range(int min, int max);
    // Floats: both ends included.
    static float Range(float min, float max);
    static float value();  // [0, 1]
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static void InitState(uint32_t seed);
    static std::mt19937& Engine();
    // A second stream for what only changes the look and the sound (the weather, its lightning,
    // the music and sound picks): drawing from it leaves the shared sequence, and with it the
    // traffic and the rewards of a seeded race, as it was.
    // InitState seeds it too.
    static std::mt19937& Scenery();
    static int SceneryRange(int min, int max);
    static float SceneryRange(float min, float max);
};

// Text form of a random (version 4) GUID: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewGuid();

} // namespace Engine
