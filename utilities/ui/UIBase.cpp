/*
 * Takes an element through its phases: Awake wires clicks, OnEnable starts the enter or idle
 * motions, Hide plays the exit motions and OnDisable stops the tracked ones. Motions run through
 * AnimationExtensions, and their completion callbacks reach the element through a Ref, so one
 * destroyed in the meantime is skipped. Popups share the UITasks queue, which Show enters and
 * ReleasePopup leaves before showing the next in line. The interactable flag gates clicks: Hide
 * and a running click close it, Show and the click event open it.
 */
#include "utilities/ui/UIBase.h"

#include <exception>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "utilities/audio/SoundManagerBase.h"
#include "utilities/core/Log.h"
#include "utilities/ui/AnimationExtensions.h"
#include "utilities/ui/UIManagerBase.h"
#include "utilities/ui/UITasks.h"

namespace Utilities::UI {

using namespace Engine;

void UIBase::Awake() {
    rectTransform = Ref<Engine::UI::RectTransform>(Engine::UI::RectOf(gameObject()));
    // Must be stored before a motion moves the element, because relative moves start from it.
    startPos = rectTransform->anchoredPosition3D();
    if (!onClickAnimation || clickAnimationSequence.empty()) return;
    if (elementType == ElementType::Toggle) {
        auto* t = GetComponent<Engine::UI::Toggle>();
        if (!t) t = gameObject()->AddComponent<Engine::UI::Toggle>();
        t->onValueChanged.AddListener(this, [this](bool v) { OnToggleValueChanged(v); });
        return;
    }
    auto* b = GetComponent<Engine::UI::Button>();
    if (!b) b = gameObject()->AddComponent<Engine::UI::Button>();
    // Navigation hangs on clickEvent, not on the button, so with waitForAnimation set the panel
    // opens after the click motion.
    if (navigationType == NavigationType::OnClick) clickEvent.AddListener(this, [this] { Navigate(); });
    else if (navigationType == NavigationType::OnAwake) Navigate();
    b->onClick.AddListener(this, [this] { OnClick(); });
}

void UIBase::OnEnable() {
    Ref<UIBase> self(this);
    if (navigationType == NavigationType::OnEnable) Navigate();
    onEnable.Invoke();
    animationOnBegin.Invoke();
    runningSequences.clear();
    if (onEnableAnimation) {
        // Subscribed once: re-enabling must not stack idle motions.
        if (onIdleAnimation && !idleSubscribed_) {
            idleSubscribed_ = true;
            // The idle motion follows the enter motion through this event, and so begins only
            // after eventDelay has passed as well.
            animationOnComplete.AddListener(this, [this] { PlayIdleAnimation(); });
        }
        for (auto& rec : enableAnimationSequence) {
            if (!rec.animation) continue;
            // With disableSelf only the listed transforms move. They carry no callback, so
            // completion is reported by the element's own motion alone.
            if (!rec.disableSelf)
                runningSequences.push_back(AnimationExtensions::AnimationPlay(transform(), rec.animation.get(), [self] { if (self) self->OnEnableAnimationComplete(); }, rec.delay));
            for (auto& t : rec.transforms)
                if (t) runningSequences.push_back(AnimationExtensions::AnimationPlay(t.Get(), rec.animation.get(), nullptr, rec.delay));
        }
    } else if (onIdleAnimation) {
        runningSequences.push_back(AnimationExtensions::AnimationPlay(transform(), idleAnimation.get(), nullptr, idleDelay));
    }
}

void UIBase::OnEnableAnimationComplete() {
    Ref<UIBase> self(this);
    // The Ref is tested once more after the wait, since the element can be destroyed during
    // eventDelay.
    Invoke("InvokeAnimationComplete", [self] { if (self) self->InvokeAnimationComplete(); }, eventDelay);
}

void UIBase::InvokeAnimationComplete() { animationOnComplete.Invoke(); }

void UIBase::PlayIdleAnimation() {
    // An unset idleAnimation is accepted here: Build turns null into an empty sequence.
    runningSequences.push_back(AnimationExtensions::AnimationPlay(transform(), idleAnimation.get(), nullptr, idleDelay));
}

void UIBase::OnDisable() {
    // OnApplicationQuit sets this flag, so a closing program raises no onDisable and releases no
    // panels.
    if (isQuitting) return;
    onDisable.Invoke();
    // Only enter and idle motions are in this list. Click and exit motions are not tracked, so
    // this loop does not stop them.
    for (auto& s : runningSequences)
        if (s) s->Kill(false);
    // The first child is taken to be the panel that Navigate opened, so nothing else may sit ahead
    // of it. It leaves the queue before it is released, so the queue is not left holding a
    // released panel.
    if (navigationType == NavigationType::OnEnable && transform()->childCount() > 0) {
        GameObject* child = transform()->GetChild(0)->gameObject();
        if (auto* panel = child->GetComponent<UIBase>()) UITasks::ins()->Remove(panel);
        if (auto* m = UIManagerBase::ins()) m->ReleasePanel(child);
    }
}

void UIBase::OnDestroy() { onDestroy.Invoke(); }

// A queued popup stays inactive while others wait, but it still joins the queue, and ReleasePopup
// shows it later with force. The waiting test comes before Add, so it judges the queue without
// this request. The forced call passes through Add again.
void UIBase::Show(bool force) {
    interactable = true;
    bool queued = isPopup && addToQueue;
    if (force || !queued || !UITasks::ins()->IsWaiting()) gameObject()->SetActive(true);
    if (queued) UITasks::ins()->Add(this);
}

// With exit motions, deactivation happens as the motion ends, and the popup is released
// eventDelayDisable later by way of OnHideComplete. Without them both happen at once.
void UIBase::Hide() {
    interactable = false;
    Ref<UIBase> self(this);
    if (onDisableAnimation) {
        for (auto& rec : disableAnimationSequence) {
            if (!rec.disableSelf && rec.animation)
                AnimationExtensions::Hide(transform(), rec.animation.get(), [self] { if (self) self->OnHideAnimationComplete(); }, rec.delay);
            for (auto& t : rec.transforms)
                if (t && rec.animation) AnimationExtensions::Hide(t.Get(), rec.animation.get(), nullptr, rec.delay);
        }
        return;
    }
    gameObject()->SetActive(false);
    ReleasePopup();
}

void UIBase::OnHideAnimationComplete() {
    Ref<UIBase> self(this);
    Invoke("OnHideComplete", [self] { if (self) self->OnHideComplete(); }, eventDelayDisable);
}

void UIBase::OnHideComplete() {
    animationHideOnComplete.Invoke();
    ReleasePopup();
}

// This popup leaves the queue before the next is requested, so that it is not handed back itself.
// The next one is shown with force, because a plain Show would hold it back again while others
// wait.
void UIBase::ReleasePopup() {
    if (!isPopup) return;
    if (addToQueue) {
        UITasks::ins()->Remove(this);
        if (UITasks::ins()->IsWaiting())
            if (UIBase* next = UITasks::ins()->Request()) next->Show(true);
    }
    if (auto* m = UIManagerBase::ins()) m->ReleasePanel(gameObject());
}

void UIBase::ShowToggle() {
    if (gameObject()->activeSelf()) Hide();
    else Show();
}

// With parentIsThis the panel is opened under this element, which is where OnDisable looks for it.
void UIBase::Navigate() {
    if (auto* m = UIManagerBase::ins())
        m->ShowPanel(panelName, childIndex, parentIsThis ? transform() : nullptr, 0, showForce, nullptr, nullptr, false);
}

void UIBase::OnClick() {
    if (!interactable) return;
    if (!clickSound.empty()) {
        if (auto* sound = Audio::SoundManagerBase::ins()) sound->PlaySound(clickSound, "", nullptr);
        else Log::Error("You have to add SoundManager into Scene!");
    }
    if (!onClickAnimation || clickAnimationSequence.empty()) return;
    // Closing the gate drops further clicks during the motion. Resetting the count lets
    // InvokeClickEvent fire once for this click, however many records and transforms call it.
    interactable = false;
    clickEventCount = 0;
    Ref<UIBase> self(this);
    for (auto& rec : clickAnimationSequence) {
        if (!rec.animation) continue;
        if (!rec.disableSelf) {
            if (!waitForAnimation) InvokeClickEvent();
            AnimationExtensions::AnimationPlay(transform(), rec.animation.get(), [self] { if (self) self->OnClickAnimationComplete(); }, rec.delay);
        }
        for (auto& t : rec.transforms) {
            if (!t) continue;
            if (!waitForAnimation) InvokeClickEvent();
            // When the element itself stays still, its transforms raise the event instead. With
            // two such records sharing a preset, delayed 0.1 and 0.3, the first to finish fires it
            // and the second finds the count at 1.
            bool fromTarget = rec.disableSelf && waitForAnimation;
            AnimationExtensions::AnimationPlay(t.Get(), rec.animation.get(), [self, fromTarget] { if (fromTarget && self) self->InvokeClickEvent(); }, rec.delay);
        }
    }
}

void UIBase::OnClickAnimationComplete() {
    if (waitForAnimation) InvokeClickEvent();
}

// The count rises only when the listeners return normally. A listener that throws is logged, and
// the gate is opened on that path too, so the element does not stay locked.
void UIBase::InvokeClickEvent() {
    if (clickEventCount != 0) return;
    try {
        clickEvent.Invoke();
        interactable = true;
        ++clickEventCount;
    } catch (const std::exception& ex) {
        interactable = true;
        Log::Error("Source: " + name() + " - " + ex.what());
        Log::Error(std::string("  thrown as ") + typeid(ex).name() + " from the click event of " + name());
    }
}

void UIBase::OnToggleValueChanged(bool value) {
    OnClick();
    // Raised even if OnClick turned the click away, so listeners keep up with the toggle's value
    // while the element is not interactable.
    toggleEvent.Invoke(value);
}

void UIBaseShow::Show() {
    if (auto* m = UIManagerBase::ins()) m->ShowPanel(panelName, childIndex, nullptr, 0, false, nullptr, nullptr, false);
}

} // namespace Utilities::UI
