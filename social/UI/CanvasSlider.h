#pragma once
// Slides a panel in from off-screen back to where it was placed, on unscaled time.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine::UI { class RectTransform; }

namespace Varnu::SocialApi::UI {

class CanvasSlider : public Engine::Component {
    ROADVEX_TYPE(CanvasSlider)
public:
    enum class SlideFrom { Left = 0, Right = 1, Top = 2, Buttom = 3 };
    static constexpr float Speed = 1500;

    SlideFrom slideFrom = SlideFrom::Left;
    Engine::Ref<Engine::UI::RectTransform> getRect;
    Engine::Vector2 originalPosition;
    bool actNow = false;
    bool endedAnimation = false;
    Engine::Ref<CanvasSlider> playWhenThisEnds;

    void Awake() override;
    void Update() override;
    void Animate(SlideFrom _slideFrom);
    void SetOffset();
};

} // namespace Varnu::SocialApi::UI
