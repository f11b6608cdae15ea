/*
 * Builds tweens from a getter, a setter, an end value and a duration, all handed to Tweens::To
 * together with the widget itself. The lambdas hold the widget as a raw pointer and do not keep it
 * alive, so it must exist whenever one of them runs.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

using Tween::Tweens;

std::shared_ptr<Tween::Tweener<float>> UITweens::Fade(CanvasGroup* g, float to, float duration) {
    return Tweens::To<float>([g] { return g->alpha; }, [g](const float& v) { g->alpha = v; }, to, duration, g);
}

std::shared_ptr<Tween::Tweener<float>> UITweens::Fade(Graphic* g, float to, float duration) {
    // Writes only the alpha, so the other channels stay free for other changes, whereas ColorTo
    // overwrites the whole colour, alpha included.
    return Tweens::To<float>([g] { return g->color.a; }, [g](const float& v) { g->color.a = v; }, to, duration, g);
}

std::shared_ptr<Tween::Tweener<Color>> UITweens::ColorTo(Graphic* g, Color to, float duration) {
    return Tweens::To<Color>([g] { return g->color; }, [g](const Color& v) { g->color = v; }, to, duration, g);
}

std::shared_ptr<Tween::Tweener<Vector2>> UITweens::AnchorPos(RectTransform* rt, Vector2 to, float duration) {
    return Tweens::To<Vector2>([rt] { return rt->anchoredPosition; }, [rt](const Vector2& v) { rt->anchoredPosition = v; }, to, duration, rt);
}

std::shared_ptr<Tween::Tweener<Vector3>> UITweens::AnchorPos3D(RectTransform* rt, Vector3 to, float duration) {
    return Tweens::To<Vector3>([rt] { return rt->anchoredPosition3D(); }, [rt](const Vector3& v) { rt->SetAnchoredPosition3D(v); }, to, duration, rt);
}

} // namespace Engine::UI
