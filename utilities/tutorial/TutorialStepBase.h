/*
 * Declares a step whose public fields are its configuration and whose private fields hold what
 * belongs to a running step: the showing flag, the listeners and the components added to the
 * highlight. Play and Hide are the entry points, and IsShowing reports the flag. The private
 * methods come in pairs, one adding the completion listeners or arming the trigger and its partner
 * undoing that, so a change to one half needs the matching change in the other.
 */
#pragma once
// One step of a tutorial part: which overlays it shows, which elements it locks, what completes
// it (its trigger) and what happens then (its action).
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "utilities/audio/SoundBase.h"
#include "utilities/tutorial/TutorialManagerBase.h"
#include "utilities/tutorial/TutorialModuleArrow.h"
#include "utilities/tutorial/TutorialModuleHighlight.h"
#include "utilities/tutorial/TutorialModuleMessage.h"
#include "utilities/tutorial/TutorialModuleScreen.h"
#include "utilities/tutorial/TutorialModuleTextBox.h"

namespace Engine::UI { class Button; class Canvas; }
namespace Utilities::UI { class UIBase; }

namespace Utilities::Tutorial {

class TutorialBase;

// The values are written out, so reordering the names does not change them. ButonClick is the
// spelling to use in code.
enum class TriggerType { ButonClick = 0, Timer = 1, Condition = 2, ClickAnyWhere = 3, ClickHighlight = 4 };
enum class ActionType { PlayNext = 0, Stop = 1, Wait = 2 };

class TutorialStepBase : public Engine::Component {
    ROADVEX_TYPE(TutorialStepBase)
public:
    Engine::Ref<TutorialBase> tutorial;
    Engine::Ref<Engine::UI::Canvas> canvas;
    // These flags are separate from the modules below, which every step holds by value. Filling in
    // a module does not set its flag.
    bool showScreen = false, showArrow = false, showHighlight = false, showMessage = false, showTextBox = false;
    TriggerType trigger = TriggerType::ClickAnyWhere;
    ActionType action = ActionType::PlayNext;
    TutorialModuleScreen screenModule;
    TutorialModuleArrow arrowModule;
    TutorialModuleHighlight highlightModule;
    TutorialModuleMessage messageModule;
    TutorialModuleTextBox textBoxModule;
    float delay = 0;
    bool showBackground = false;
    float backgroundAlpha = 1;
    std::vector<Engine::Ref<Utilities::UI::UIBase>> uiElements;
    std::vector<Engine::Ref<Utilities::UI::UIBase>> uiElementsDisable;
    float waitTime = 0;
    ConditionEvent conditionEvent;
    bool enableEvents = false;
    Engine::Event<> onStartEvent;
    Engine::Event<> onEndEvent;
    bool playSound = false;
    Utilities::Audio::SoundBase sound;

    void Start() override;

    // Shows the step after its delay.
    void Play();
    void Hide();
    void AddButtonClickTrigger(Utilities::UI::UIBase* element);
    bool IsShowing() const { return showing_; }

private:
    void AssignCanvas();
    void PlayDelay();
    void OnStepCompleted();
    void AddCompleteListener();
    void RemoveCompleteListener();
    void ShowStepBackground(bool status);
    void ArmTrigger(TutorialManagerBase& manager);
    // Takes a pointer where ArmTrigger takes a reference, so a caller may have no manager to pass
    // when disarming.
    void DisarmTrigger(TutorialManagerBase* manager);

    bool showing_ = false;
    // The element is stored beside the number because a listener number alone does not tell which
    // element it was added to.
    std::vector<std::pair<Engine::Ref<Utilities::UI::UIBase>, int>> clickListeners_;
    Engine::Ref<Engine::UI::Button> catcherButton_;
    int catcherListener_ = 0;
    int conditionListener_ = 0;
    // What ClickHighlight added to the highlight overlay.
    Engine::Ref<Engine::Component> highlightCanvas_, highlightRaycaster_, highlightButton_;
};

} // namespace Utilities::Tutorial
