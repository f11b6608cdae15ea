#pragma once
// Sun rays on the camera this sits on: while it is enabled and the sun is up and in front of
// the camera, the bright sky around the sun is smeared towards it and added over the image.
// Nothing is drawn for a camera without one, with it off, or with the sun down.
#include "engine/core/Component.h"

namespace Engine {

class SkySunRays : public Component {
    ROADVEX_TYPE(SkySunRays)
public:
    float intensity = 1.0f;  // 0 hides them
    float length = 0.85f;    // share of the way to the sun each ray reaches back, 0..1

    // The main camera's rays, or null when it has none.
    static SkySunRays* OnMainCamera();
    // Switches the main camera's rays, adding them when it has none; false without a main camera.
    static bool SetOnMainCamera(bool on);
};

} // namespace Engine
