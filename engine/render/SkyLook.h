#pragma once
// What the renderer draws the sky dome from. The sky system computes it once per frame; without
// one the dome is a clear noon.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct SkyLook {
    Color zenith = Color(0.22f, 0.45f, 0.9f, 1);
    Color horizon = Color(0.7f, 0.8f, 0.92f, 1);
    Color ground = Color(0.35f, 0.35f, 0.37f, 1);
    Color sunColor = Color(1, 0.95f, 0.85f, 1);
    Vector3 sunDirection = Vector3(0, 0.8f, 0.6f);  // towards the sun
    Color cloudColor = Color(1, 1, 1, 1);
    float cloudCoverage = 0.3f;
    float cloudOpacity = 1;
    Vector2 cloudOffset;
    float stars = 0;  // 0..1
    float fogginess = 0;
    float contrast = 1;
    bool showClouds = true;
    int quality = 2;
    bool showSun = true;
};

} // namespace Engine
