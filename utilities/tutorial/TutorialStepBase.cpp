/*
 * Runs one tutorial step from its delay to its end. Play waits, then PlayDelay shows the chosen
 * modules and arms the step's single trigger; when that fires, OnStepCompleted tells the owning
 * part to go on, wait or stop. Hide cancels a pending delay or takes back what was shown. The flag
 * showing_ ties the two together, so events, modules and trigger are undone only if PlayDelay
 * really ran.
 */
#include "utilities/tutorial/TutorialStepBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "utilities/audio/SoundManagerBase.h"
#include "utilities/core/Log.h"
#include "utilities/tutorial/TutorialBase.h"
#include "utilities/ui/UIBase.h"

namespace Utilities::Tutorial {

using Engine::GameObject;

void TutorialStepBase::Start() { AssignCanvas(); }

void TutorialStepBase::AssignCanvas() {
    auto* manager = TutorialManagerBase::ins();
    if (!manager || !manager->canvas) return;
    GameObject* go = manager->canvas->gameObject();
    auto* c = go->GetComponent<Engine::UI::Canvas>();
    // The manager's canvas may be a plain transform inside a canvas, so the parents are searched
    // too. If none is found, the modules get null and their overlays are not moved to a canvas.
    if (!c) c = go->GetComponentInParent<Engine::UI::Canvas>(true);
    canvas = Engine::Ref<Engine::UI::Canvas>(c);
    for (TutorialModuleBase* m : std::initializer_list<TutorialModuleBase*>{&screenModule, &arrowModule, &highlightModule, &messageModule, &textBoxModule})
        m->SetCanvas(c);
}

void TutorialStepBase::Play() { Invoke("PlayDelay", [this] { PlayDelay(); }, delay); }

void TutorialStepBase::PlayDelay() {
    auto* manager = TutorialManagerBase::ins();
    if (!manager) return;
    // Start may not have run yet, or the manager may have had no canvas at that time, so this
    // tries again.
    if (!canvas) AssignCanvas();
    showing_ = true;
    onStartEvent.Invoke();
    if (showBackground) ShowStepBackground(true);
    if (showArrow) arrowModule.Show(true, true, manager->arrowTargetOrder);
    if (showHighlight) highlightModule.Show(true, true, manager->highlightTargetOrder);
    // The message and the screen lift no target, hence false and no sorting order; Hide passes the
    // same false to match.
    if (showMessage) messageModule.Show(true, false, -1);
    if (showScreen) screenModule.Show(true, false, -1);
    if (showTextBox) textBoxModule.Show(true, true, manager->textBoxTargetOrder);
    for (auto& e : uiElementsDisable)
        if (e) e->interactable = false;
    // Must follow the modules: the ClickHighlight trigger asks for the highlight that
    // highlightModule.Show has just made and does not create one itself.
    ArmTrigger(*manager);
    if (playSound) {
        if (auto* sounds = Utilities::Audio::SoundManagerBase::ins()) sounds->PlaySound(sound, "", nullptr);
    }
}

void TutorialStepBase::Hide() {
    // A step hidden before its delay ran out never shows.
    CancelInvoke("PlayDelay");
    if (!showing_) return;
    // Cleared before the modules and events run, so a nested Hide, for instance from onEndEvent,
    // returns at once.
    showing_ = false;
    auto* manager = TutorialManagerBase::ins();
    if (showBackground && manager) manager->ShowBackground(false, backgroundAlpha);
    if (showArrow) arrowModule.Show(false, true, -1);
    if (showHighlight) highlightModule.Show(false, true, -1);
    if (showMessage) messageModule.Show(false, false, -1);
    if (showScreen) screenModule.Show(false, false, -1);
    if (showTextBox) textBoxModule.Show(false, true, -1);
    for (auto& e : uiElementsDisable)
        if (e) e->interactable = true;
    DisarmTrigger(manager);
    onEndEvent.Invoke();
}

void TutorialStepBase::ShowStepBackground(bool status) {
    if (auto* manager = TutorialManagerBase::ins()) manager->ShowBackground(status, backgroundAlpha);
}

// An element listed twice would get two listeners, and one click would complete the step twice.
// Listeners are attached when the trigger is armed, so an element added while the step is showing
// counts only from its next play.
void TutorialStepBase::AddButtonClickTrigger(Utilities::UI::UIBase* element) {
    for (auto& e : uiElements)
        if (e == element) return;
    uiElements.emplace_back(element);
}

void TutorialStepBase::AddCompleteListener() {
    bool any = false;
    for (auto& e : uiElements) {
        if (!e) continue;
        any = true;
        // The id is stored with its element so that exactly this listener can be removed later. A
        // click on any one of the elements completes the step.
        clickListeners_.emplace_back(e, e->clickEvent.AddListener(this, [this] { OnStepCompleted(); }));
    }
    // With no live element, no click could ever complete this step, so the setup mistake is
    // logged.
    if (!any) Utilities::Log::Error("Tutorial Step: " + gameObject()->name() + " -> UI Element and UIElements is Null!");
}

void TutorialStepBase::RemoveCompleteListener() {
    for (auto& [e, id] : clickListeners_)
        if (e) e->clickEvent.RemoveListener(id);
    clickListeners_.clear();
}

void TutorialStepBase::ArmTrigger(TutorialManagerBase& manager) {
    auto complete = [this] { OnStepCompleted(); };
    switch (trigger) {
    case TriggerType::ButonClick:
        // The loaded picture acts as the button here, and uiElements is not used.
        if (showScreen) screenModule.SetAction(complete);
        else AddCompleteListener();
        break;
    case TriggerType::Timer:
        // The name must match the one given to CancelInvoke in DisarmTrigger, or the timer would
        // outlive the step.
        Invoke("OnStepCompleted", complete, waitTime);
        break;
    case TriggerType::Condition:
        if (conditionEvent) conditionListener_ = conditionEvent->Subscribe(this, complete);
        break;
    case TriggerType::ClickAnyWhere:
        if (GameObject* catcher = manager.GetClickAnyWhere(true)) {
            auto* button = catcher->GetComponent<Engine::UI::Button>();
            // The catcher is shared between steps, so a button added by an earlier one is used
            // again.
            if (!button) button = catcher->AddComponent<Engine::UI::Button>();
            catcherButton_ = Engine::Ref<Engine::UI::Button>(button);
            catcherListener_ = button->onClick.AddListener(this, complete);
        }
        break;
    case TriggerType::ClickHighlight:
        if (!showHighlight) break;
        if (GameObject* highlight = manager.GetHighlight(highlightModule.alpha)) {
            // Raycasters answer for their own canvas. It sorts just above the lifted target, so a
            // tap on the highlighted element reaches the highlight.
            auto* own = highlight->AddComponent<Engine::UI::Canvas>();
            own->overrideSorting = true;
            // With the default order of 101 the target sorts at 101 and the highlight at 102.
            own->sortingOrder = manager.highlightTargetOrder + 1;
            highlightCanvas_ = Engine::Ref<Engine::Component>(own);
            highlightRaycaster_ = Engine::Ref<Engine::Component>(highlight->AddComponent<Engine::UI::GraphicRaycaster>());
            auto* button = highlight->AddComponent<Engine::UI::Button>();
            button->onClick.AddListener(this, complete);
            highlightButton_ = Engine::Ref<Engine::Component>(button);
        }
        break;
    }
}

// Mirrors ArmTrigger case by case and must see the same trigger value. The manager may be null, in
// which case the step still drops its own listeners.
void TutorialStepBase::DisarmTrigger(TutorialManagerBase* manager) {
    switch (trigger) {
    case TriggerType::ButonClick:
        // With a screen there is nothing left to do: hiding the screen module has already cleared
        // its action.
        if (!showScreen) RemoveCompleteListener();
        break;
    case TriggerType::Timer:
        // A late completion would skip whatever step plays by then.
        CancelInvoke("OnStepCompleted");
        break;
    case TriggerType::Condition:
        if (conditionEvent && conditionListener_) conditionEvent->Unsubscribe(conditionListener_);
        // Zero stands for no subscription, so disarming again does not unsubscribe twice.
        conditionListener_ = 0;
        break;
    case TriggerType::ClickAnyWhere:
        if (manager) manager->GetClickAnyWhere(false);
        // Only this step's listener: others on the catcher's button are not ours to drop.
        if (catcherButton_) catcherButton_->onClick.RemoveListener(catcherListener_);
        catcherButton_ = nullptr;
        catcherListener_ = 0;
        break;
    case TriggerType::ClickHighlight:
        if (!showHighlight) break;
        if (manager) manager->GetHighlight(0);
        // Deferred: this may run inside the highlight button's own click.
        for (auto* added : {&highlightButton_, &highlightRaycaster_, &highlightCanvas_}) {
            if (*added) Engine::Object::Destroy(added->Get());
            *added = nullptr;
        }
        break;
    }
}

// Passes the outcome to the owning part and does not hide the step itself. A step without a part
// does nothing.
void TutorialStepBase::OnStepCompleted() {
    Engine::Ref<TutorialBase> part = tutorial;
    if (!part) return;
    switch (action) {
    case ActionType::PlayNext: part->PlayNext(false); break;
    case ActionType::Wait: part->PlayNext(true); break;
    case ActionType::Stop:
        // For a part whose tutorialName is "intro" the key is "Tutorial-intro". The mark is saved
        // at once, not with the delay SaveProgress allows, so a game closed right afterwards still
        // knows the tutorial is done.
        Engine::PlayerPrefs::SetInt(TutorialManagerBase::DoneKey(part->tutorialName), 1);
        if (auto* manager = TutorialManagerBase::ins()) manager->SaveProgressNow();
        else if (!Engine::PlayerPrefs::Save()) Engine::Debug::LogError("Tutorial Step: the mark of " + part->tutorialName + " did not reach the disk");
        part->Stop();
        break;
    }
}

} // namespace Utilities::Tutorial
