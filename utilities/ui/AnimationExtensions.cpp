/*
 * Makes one tween per preset step and strings them into a sequence bound to the target object.
 * AnimationPlay and Hide both go through Build, which asks HandleTween for the tween of each step
 * and skips steps that give none; they differ in the hiding flag and in what happens on
 * completion. Where a step's From value is applied, it is written to the object while the sequence
 * is being built, not when the step's turn comes.
 */
#include "utilities/ui/AnimationExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "utilities/ui/UIBase.h"

namespace Utilities::UI {

using namespace Engine;
using Engine::Tween::Tweens;
using Engine::Tween::TweenPtr;

// Chooses the tween by step type and by the components found on the object, then sets easing and
// relative mode in one place at the end. Null means there is nothing to animate, and Build relies
// on that to skip the step.
TweenPtr AnimationExtensions::HandleTween(Transform* t, const AnimationBase::Animation& s) {
    if (!t) return nullptr;
    GameObject* go = t->gameObject();
    TweenPtr tw;
    switch (s.animationType) {
    case UIAnimationType::Fade: {
        if (auto* mr = go->GetComponent<MeshRenderer>()) {
            auto mat = mr->material();
            if (!mat) return nullptr;
            // The setter reads the colour afresh on each update and replaces only alpha, so a
            // change to the other channels during the fade is kept.
            tw = Tweens::To<float>([mat] { return mat->color().a; }, [mat](const float& a) { Color c = mat->color(); c.a = a; mat->SetMainColor(c); },
                                   s.fadeTo, s.duration, mr);
        } else {
            auto* g = go->GetComponent<Engine::UI::CanvasGroup>();
            // The group is added on demand, so a fade also works on an object that was not
            // prepared for it.
            if (!g) g = go->AddComponent<Engine::UI::CanvasGroup>();
            if (s.enableFrom) g->alpha = s.fadeFrom;
            tw = Engine::UI::UITweens::Fade(g, s.fadeTo, s.duration);
        }
        break;
    }
    case UIAnimationType::Scale:
        if (s.enableFrom) t->SetLocalScale(s.scaleFrom);
        tw = Tweens::Scale(t, s.scaleTo, s.duration);
        break;
    case UIAnimationType::Move: {
        auto* element = go->GetComponent<UIBase>();
        // Prefers the RectTransform that the element stored in Awake, and looks one up when there
        // is no element or its reference is not set.
        auto* rt = element && element->rectTransform ? element->rectTransform.Get() : go->GetComponent<Engine::UI::RectTransform>();
        if (rt) {
            if (s.enableFrom) {
                // An element's offset is taken from startPos, stored in Awake, so replays begin at
                // the same place: startPos.x 100 with moveFrom.x -50 gives 50 on each play.
                // Without an element the offset is taken from where the object is now.
                if (element && element->rectTransform) rt->SetAnchoredPosition3D(s.relative ? element->startPos + s.moveFrom : s.moveFrom);
                else rt->anchoredPosition = s.relative ? rt->anchoredPosition + Vector2(s.moveFrom.x, s.moveFrom.y) : Vector2(s.moveFrom.x, s.moveFrom.y);
            }
            if (s.moveLocal) tw = Engine::UI::UITweens::AnchorPos3D(rt, s.moveTo, s.duration);
            else tw = Tweens::To<Vector3>([rt] { return rt->position(); }, [rt](const Vector3& p) { rt->SetPosition(p); }, s.moveTo, s.duration, rt);
        } else {
            if (s.enableFrom) t->SetPosition(s.relative ? t->position() + s.moveFrom : s.moveFrom);
            tw = s.moveLocal ? Tweens::MoveLocal(t, s.moveTo, s.duration) : Tweens::Move(t, s.moveTo, s.duration);
        }
        break;
    }
    case UIAnimationType::Rotate:
        if (s.enableFrom) t->SetEulerAngles(s.rotateFrom);
        tw = Tweens::Rotate(t, s.rotateTo, s.duration, s.rotateMode, s.rotateLocal);
        break;
    case UIAnimationType::Color: {
        // The first match wins: label, then image, then mesh. An object that has several of these
        // gets only one of them coloured.
        if (auto* label = go->GetComponent<Engine::UI::RichText>()) {
            if (s.enableFrom) label->color = s.colorFrom;
            tw = Engine::UI::UITweens::ColorTo(label, s.colorTo, s.duration);
        } else if (auto* img = go->GetComponent<Engine::UI::Image>()) {
            if (s.enableFrom) img->color = s.colorFrom;
            tw = Engine::UI::UITweens::ColorTo(img, s.colorTo, s.duration);
        } else if (auto* mr = go->GetComponent<MeshRenderer>()) {
            auto mat = mr->material();
            if (!mat) return nullptr;
            if (s.enableFrom) mat->SetMainColor(s.colorFrom);
            tw = Tweens::To<Color>([mat] { return mat->color(); }, [mat](const Color& c) { mat->SetMainColor(c); }, s.colorTo, s.duration, mr);
        } else {
            return nullptr;
        }
        break;
    }
    default:
        return nullptr;
    }
    if (!tw) return nullptr;
    if (s.animationEaseType == UIAnimationEaseType::AnimationCurve) tw->SetEase(s.curve);
    else tw->SetEase(s.ease);
    if (s.relative) tw->SetRelative(true);
    return tw;
}

// A null transform or preset gives an empty sequence instead of null, so callers can attach
// callbacks without a check. Hiding leaves out the step delays and the loop, since deactivation
// waits for the sequence to complete and repeats would hold it back.
Engine::Tween::SequencePtr AnimationExtensions::Build(Transform* t, const AnimationBase* a, float delay, bool hiding) {
    auto seq = Tweens::NewSequence(t ? t->gameObject() : nullptr);
    if (!a || !t) return seq;
    for (auto& step : a->animations) {
        if (!hiding && step.delay > 0) seq->AppendInterval(step.delay);
        TweenPtr tw = HandleTween(t, step);
        if (!tw) continue;
        if (step.join) seq->Join(tw);
        else seq->Append(tw);
    }
    // The two delays add up: 0.2 from the caller and 0.3 in the preset make 0.5. This one applies
    // to hiding as well.
    if (delay > 0 || a->delay > 0) seq->SetDelay(delay + a->delay);
    if (!hiding && a->loop) seq->SetLoops(a->loopCount, a->loopType);
    seq->SetUpdate(a->unscaledTime);
    return seq;
}

// Returns the sequence so that the caller can stop it, as UIBase does in OnDisable with its enter
// and idle motions.
Engine::Tween::SequencePtr AnimationExtensions::AnimationPlay(Transform* t, const AnimationBase* a, std::function<void()> onComplete, float delay) {
    auto seq = Build(t, a, delay, false);
    seq->OnComplete([onComplete] { if (onComplete) onComplete(); });
    seq->Play();
    return seq;
}

void AnimationExtensions::Hide(Transform* t, const AnimationBase* a, std::function<void()> onComplete, float delay) {
    auto seq = Build(t, a, delay, true);
    Ref<GameObject> go(t ? t->gameObject() : nullptr);
    seq->OnComplete([go, onComplete] {
        // The object may be destroyed while the sequence runs, hence the Ref and the test.
        // Deactivation comes first, so onComplete runs after the object has been switched off.
        if (go) go->SetActive(false);
        if (onComplete) onComplete();
    });
    seq->Play();
}

} // namespace Utilities::UI
