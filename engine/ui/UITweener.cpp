/*
 * Moves a factor between 0 and 1 on each Update while playing and passes its eased value to
 * OnUpdate, where the subclasses blend from and to and write the result to the same object.
 * Direction, remaining delay and the playing flag carry over between frames, and Play sets them
 * without touching the factor, so reversing midway continues from the present point.
 */
#include "engine/ui/UITweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void UITweener::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    playing_ = true;
    delayLeft_ = delay;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    Sample(factor_);
}

void UITweener::Sample(float f, bool finished) {
    factor_ = Mathf::Clamp01(f);
    OnUpdate(Tween::Evaluate(ease, factor_));
    (void)finished;
}

void UITweener::Update() {
    if (!playing_) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Time left over from the delay counts towards the motion: with 0.01 s left and a 0.03 s
        // frame, 0.02 s is used.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    float f = factor_ + step * static_cast<float>(direction_);
    if (style == Style::Loop) {
        if (f > 1) f -= 1;
        if (f < 0) f += 1;
    } else if (style == Style::PingPong) {
        // Overshoot is reflected: 1.1 becomes 0.9 and the direction turns.
        if (f > 1) { f = 2 - f; direction_ = -1; }
        if (f < 0) { f = -f; direction_ = 1; }
    }
    bool done = style == Style::Once && ((direction_ > 0 && f >= 1) || (direction_ < 0 && f <= 0));
    Sample(f, done);
    if (done) {
        // Cleared before the event, so a listener that calls Play is not undone.
        playing_ = false;
        onFinished.Invoke();
    }
}

void TweenAlpha::OnUpdate(float e) {
    float a = Mathf::LerpUnclamped(from, to, e);
    if (auto* g = GetComponent<CanvasGroup>()) g->alpha = a;
    else if (auto* gr = GetComponent<Graphic>()) gr->color.a = a;
}

void TweenPosition::OnUpdate(float e) {
    Vector3 p = Vector3::LerpUnclamped(from, to, e);
    if (auto* rt = GetComponent<RectTransform>()) rt->SetAnchoredPosition3D(p);
    else transform()->SetLocalPosition(p);
}

void TweenScale::OnUpdate(float e) { transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, e)); }

void TweenColor::OnUpdate(float e) {
    if (auto* g = GetComponent<Graphic>()) g->color = Color::LerpUnclamped(from, to, e);
}

} // namespace Engine::UI
