#pragma once
// A camera effect that darkens the sun's light where clouds pass over the ground. The renderer
// asks the camera's component for the look each frame; the sky system's one answers it.
#include "engine/render/FrameDescription.h"

namespace Engine {

class CloudShadowSource {
public:
    virtual ~CloudShadowSource() = default;
    // False while nothing would darken (switched off, no sky, no cloud).
    virtual bool CloudShadows(CloudShadowLook& out) const = 0;
};

} // namespace Engine
