/*
 * Holds what the step's overlays have in common: placing, the looping effect and the lift of the
 * target. Derived classes fetch or load an overlay, place it with CalculateTransform where it has
 * a target or a fixed spot, start PlayAnimations, and pass on to the Show here, which deals with
 * the target and not with the overlay. Placing must come before animating, because the float
 * effect measures from the anchored position. Hiding relies on what the same module remembered
 * while showing, so the two calls belong in pairs.
 */
#include "utilities/tutorial/TutorialModuleBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITweens.h"
#include "utilities/ui/AnimationExtensions.h"

namespace Utilities::Tutorial {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

namespace {

// What the layout would give the object: a layout element's wish, else the largest wish of the
// graphics on it and on its direct children (a text box's label).
float Preferred(GameObject* go, int axis) {
    // A negative preferred size means the element has no wish on that axis, so the graphics
    // decide; zero counts as a wish.
    if (auto* le = go->GetComponent<Engine::UI::LayoutElement>(); le && le->enabled()) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return v;
    }
    float best = 0;
    auto consider = [&](GameObject* g) {
        for (auto* gr : g->GetComponents<Engine::UI::Graphic>()) best = std::max(best, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
    };
    consider(go);
    for (auto* child : go->transform()->children()) consider(child->gameObject());
    return best;
}

} // namespace

Engine::UI::Canvas* TutorialModuleBase::GetCanvas() const { return canvas.Get(); }
void TutorialModuleBase::SetCanvas(Engine::UI::Canvas* c) { canvas = Engine::Ref<Engine::UI::Canvas>(c); }

void TutorialModuleBase::Show(bool status, bool targetHighlight, int sortingOrder) {
    if (status) {
        if (!targetHighlight || !target) return;
        GameObject* go = target->gameObject();
        if (auto* own = go->GetComponent<Engine::UI::Canvas>()) {
            // The target already has a canvas, so its flag and order are kept for hiding to write
            // back; this canvas is not ours to destroy.
            ownCanvas_ = Engine::Ref<Engine::UI::Canvas>(own);
            ownOverride_ = own->overrideSorting;
            ownOrder_ = own->sortingOrder;
            own->overrideSorting = true;
            if (sortingOrder != -1) own->sortingOrder = sortingOrder;
        } else {
            auto* lift = go->AddComponent<Engine::UI::Canvas>();
            lift->overrideSorting = true;
            if (sortingOrder != -1) lift->sortingOrder = sortingOrder;
            addedCanvas_ = Engine::Ref<Engine::UI::Canvas>(lift);
        }
        // On a canvas of its own the target needs its own raycaster to stay clickable. One that is
        // already there is not recorded, so hiding leaves it in place.
        if (!go->GetComponent<Engine::UI::GraphicRaycaster>())
            addedRaycaster_ = Engine::Ref<Engine::UI::GraphicRaycaster>(go->AddComponent<Engine::UI::GraphicRaycaster>());
        return;
    }
    if (targetHighlight) {
        // At once, so the next step may lift the same target in this frame.
        if (addedRaycaster_) Engine::Object::DestroyImmediate(addedRaycaster_.Get());
        if (addedCanvas_) Engine::Object::DestroyImmediate(addedCanvas_.Get());
        if (ownCanvas_) {
            ownCanvas_->overrideSorting = ownOverride_;
            ownCanvas_->sortingOrder = ownOrder_;
        }
        addedRaycaster_ = nullptr;
        addedCanvas_ = nullptr;
        ownCanvas_ = nullptr;
    }
    KillAnimations();
}

// Sitting under the target for a moment lets the offset count from the target, wherever that is in
// the hierarchy; the move to the canvas then keeps the position on screen. A manual position is
// applied under whatever parent the overlay has at that moment. With neither a manual position nor
// a target the old position stays, and without a canvas the overlay remains a child of the target.
void TutorialModuleBase::CalculateTransform(Engine::Transform* t) {
    if (!t) return;
    RectTransform* rt = Engine::UI::RectOf(t->gameObject());
    Vector2 position = rt->anchoredPosition;
    if (positionMode == PositionMode::Manual) {
        position = customPosition;
    } else if (target) {
        t->SetParent(target->transform(), false);
        rt->SetAnchoredPosition3D({0, 0, 0});
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(Engine::Quaternion::identity());
        // The size must be set before the offset is worked out, since the overlay's own size is
        // part of it.
        if (overrideSize) ApplyCustomSize(rt);
        position = GetPlacementOffset(rt) + positionOffset;
    }
    rt->anchoredPosition = position;
    if (canvas) {
        Vector3 onScreen = rt->position();
        t->SetParent(canvas->transform(), false);
        rt->SetPosition(onScreen);
    }
}

void TutorialModuleBase::ApplyCustomSize(RectTransform* rect) {
    rect->SetSizeWithCurrentAnchors(0, customSize.x);
    rect->SetSizeWithCurrentAnchors(1, customSize.y);
}

Vector2 TutorialModuleBase::GetElementSize(RectTransform* rect) {
    if (!forceSizeCheck) return rect->size();
    // Layout runs first so the wishes reflect text that was set just before. A wish of 200 by 40
    // is measured as 250 by 90; only the placement uses this, and the rect itself is not resized.
    Engine::UI::UISystem::LayoutAll();
    return {Preferred(rect->gameObject(), 0) + 50, Preferred(rect->gameObject(), 1) + 50};
}

// For a target of 200 by 100 and an overlay of 80 by 40, Top gives (0, 50 + 20) = (0, 70), and
// TopLeft gives (-100 - 32, 50 + 16) = (-132, 66).
Vector2 TutorialModuleBase::GetPlacementOffset(RectTransform* overlay) {
    if (!target || !overlay) return {0, 0};
    Vector2 own = GetElementSize(overlay);
    float a = own.x, b = own.y;
    Vector2 size = target->size();
    float w = size.x, h = size.y;
    // Diagonal places pull the overlay in: its size counts by 2.5 instead of 2.
    switch (placementType) {
    case PlacementType::Center: return {0, 0};
    case PlacementType::Top: return {0, h / 2 + b / 2};
    case PlacementType::Bottom: return {0, -h / 2 - b / 2};
    case PlacementType::Left: return {-w / 2 - a / 2, 0};
    case PlacementType::Right: return {w / 2 + a / 2, 0};
    case PlacementType::TopLeft: return {-w / 2 - a / 2.5f, h / 2 + b / 2.5f};
    case PlacementType::TopRight: return {w / 2 + a / 2.5f, h / 2 + b / 2.5f};
    case PlacementType::BottomLeft: return {-w / 2 - a / 2.5f, -h / 2 - b / 2.5f};
    case PlacementType::BottomRight: return {w / 2 + a / 2.5f, -h / 2 - b / 2.5f};
    }
    return {0, 0};
}

// The far end of the float: floatRange away from the target, or downwards for Center, which has no
// side. An overlay at (0, 70) on Top with a range of 50 swings to (0, 120). Diagonals move by the
// full range on both axes.
Vector2 TutorialModuleBase::GetFloatTarget(Engine::Transform* t) const {
    Vector2 p = Engine::UI::RectOf(t->gameObject())->anchoredPosition;
    float r = effect.floatRange;
    switch (placementType) {
    case PlacementType::Top: return {p.x, p.y + r};
    case PlacementType::Bottom:
    case PlacementType::Center: return {p.x, p.y - r};
    case PlacementType::Left: return {p.x - r, p.y};
    case PlacementType::Right: return {p.x + r, p.y};
    case PlacementType::TopLeft: return {p.x - r, p.y + r};
    case PlacementType::TopRight: return {p.x + r, p.y + r};
    case PlacementType::BottomLeft: return {p.x - r, p.y - r};
    case PlacementType::BottomRight: return {p.x + r, p.y - r};
    }
    return p;
}

void TutorialModuleBase::PlayAnimations(Engine::Transform* t) {
    KillAnimations();
    if (!t) return;
    // A pulse killed midway leaves an in-between scale, which the next effect would otherwise
    // start from.
    if (!overrideSize) t->SetLocalScale({1, 1, 1});
    if (effect.customEffect) {
        // The returned sequence is kept so that KillAnimations can stop a custom effect like a
        // built-in one.
        if (effect.customAnimation) sequence = Utilities::UI::AnimationExtensions::AnimationPlay(t, effect.customAnimation.get());
        return;
    }
    if (!effect.fadeInEffect && !effect.floatEffect && !effect.scaleEffect) return;
    sequence = Engine::Tween::Tweens::NewSequence(t);
    GameObject* go = t->gameObject();
    auto* group = go->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = go->AddComponent<Engine::UI::CanvasGroup>();
    if (effect.fadeInEffect) {
        group->alpha = 0;
        // Its own tween, so a later KillAnimations leaves the overlay fading in to the end.
        Engine::UI::UITweens::Fade(group, 1, effect.fadeInTime)->SetDelay(0.1f);
    } else {
        group->alpha = 1;
    }
    if (effect.floatEffect) {
        Vector2 to = GetFloatTarget(t);
        auto move = Engine::UI::UITweens::AnchorPos3D(Engine::UI::RectOf(go), {to.x, to.y, 0}, effect.floatTime);
        move->SetEase(Engine::Tween::Ease::Linear);
        sequence->Join(move);
    }
    if (effect.scaleEffect) {
        // With the default scaleAmount of 0.9 the overlay shrinks from 1 to 0.9, and the yoyo loop
        // brings it back.
        auto pulse = Engine::Tween::Tweens::Scale(t, Vector3(1, 1, 1) * effect.scaleAmount, effect.scaleTime);
        pulse->SetEase(Engine::Tween::Ease::Linear);
        sequence->Join(pulse);
    }
    if (sequence->Count() == 0) {
        // A fade alone: nothing to loop, and an empty endless loop would never end a frame.
        KillAnimations();
        return;
    }
    sequence->SetLoops(-1, Engine::Tween::LoopType::Yoyo);
    sequence->Play();
}

// Clearing the pointer allows a call at any time, even with nothing playing.
void TutorialModuleBase::KillAnimations() {
    if (sequence) sequence->Kill(false);
    sequence = nullptr;
}

} // namespace Utilities::Tutorial
