#pragma once
// Fits the main (orthographic) camera to a reference sprite when its scene starts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace Utilities {

class SetCameraSize : public Engine::Component {
    ROADVEX_TYPE(SetCameraSize)
public:
    Engine::Ref<Engine::SpriteRenderer> refSprite;
    bool fitX = false;
    bool fitY = false;

    // The orthographic size that fits a w x h sprite on a screen of aspect `aspect`;
    // negative when neither side is to be fitted.
    static float FittedSize(float w, float h, float aspect, bool fitX, bool fitY);
    void Start() override;
};

} // namespace Utilities
