#pragma once
// Tween shortcuts for UI values: canvas-group alpha, graphic colour and alpha, anchored positions.
#include "engine/tween/Tweens.h"

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class RectTransform;

class UITweens {
public:
    static std::shared_ptr<Tween::Tweener<float>> Fade(CanvasGroup* group, float to, float duration);
    static std::shared_ptr<Tween::Tweener<float>> Fade(Graphic* graphic, float to, float duration);
    static std::shared_ptr<Tween::Tweener<Color>> ColorTo(Graphic* graphic, Color to, float duration);
    static std::shared_ptr<Tween::Tweener<Vector2>> AnchorPos(RectTransform* rt, Vector2 to, float duration);
    static std::shared_ptr<Tween::Tweener<Vector3>> AnchorPos3D(RectTransform* rt, Vector3 to, float duration);
};

} // namespace Engine::UI
