#pragma once
// Scales a canvas so a layout made for the reference resolution fits any screen.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

class CanvasScaler : public Component {
    ROADVEX_TYPE(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    // 0 follows the width, 1 the height, in between a blend of the two in log space.
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;

    float ComputeScale(int screenWidth, int screenHeight) const;
};

} // namespace Engine::UI
