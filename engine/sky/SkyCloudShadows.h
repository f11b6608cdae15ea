#pragma once
// The sky's cloud shadows, a main-camera effect: while it is enabled and the scene's sky has
// cloud, the lit surfaces that camera draws darken where the clouds pass over, drifting with
// the sky's wind.
#include "engine/core/Component.h"
#include "engine/render/FrameDescription.h"

namespace Engine {

class SkyCloudShadows : public Component {
    ROADVEX_TYPE(SkyCloudShadows)
public:
    // Across one tile of the pattern (eight cloud cells), in the Showroom's units: a scene
    // built smaller gets smaller clouds (RenderSettings::sceneScale).
    float tileSize = 640;
    float darkness = 0.6f; // how much of the sun the thickest cloud takes

    // The look the renderer draws this frame; false while nothing would darken (switched off,
    // no sky, no cloud).
    bool CloudShadows(CloudShadowLook& out) const;

    // Switches the main camera's cloud shadows, adding them when it has none; false without a
    // main camera.
    static bool SetOnMainCamera(bool on);
};

} // namespace Engine
