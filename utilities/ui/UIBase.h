#pragma once
// Base of every element of the UI framework: show, hide, click and idle motions from presets,
// event lists at each phase, one click event per click, navigation to a named panel, and popups
// that wait their turn in the popup queue.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "utilities/ui/AnimationBase.h"

namespace Engine::UI { class RectTransform; }

namespace Utilities::UI {

struct AnimationSequence {
    AnimationPtr animation;
    float delay = 0;
    bool disableSelf = false;
    std::vector<Engine::Ref<Engine::Transform>> transforms;
};

enum class ElementType { Button = 0, Toggle = 1 };
enum class NavigationType { None = 0, OnClick = 1, OnEnable = 2, OnAwake = 3 };

class UIBase : public Engine::Component {
    ROADVEX_TYPE(UIBase)
public:
    bool onEnableAnimation = false;
    std::vector<AnimationSequence> enableAnimationSequence;
    float eventDelay = 0;
    Engine::Event<> animationOnBegin;
    Engine::Event<> animationOnComplete;
    bool onDisableAnimation = false;
    bool waitForAnimation = true;
    std::vector<AnimationSequence> disableAnimationSequence;
    float eventDelayDisable = 0;
    Engine::Event<> animationHideOnComplete;
    bool onIdleAnimation = false;
    float idleDelay = 0;
    AnimationPtr idleAnimation;
    bool isPopup = false;
    bool addToQueue = true;
    bool showLoading = false;
    bool onClickAnimation = false;
    ElementType elementType = ElementType::Button;
    std::vector<AnimationSequence> clickAnimationSequence;
    Engine::Event<> onEnable;
    Engine::Event<> onDisable;
    Engine::Event<> onDestroy;
    Engine::Event<> clickEvent;
    Engine::Event<bool> toggleEvent;
    NavigationType navigationType = NavigationType::None;
    bool showForce = false;
    bool parentIsThis = false;
    std::string panelName;
    int childIndex = 0;
    // A sound of the sound manager's table, by name; empty plays nothing.
    std::string clickSound;

    // Run-time state.
    Engine::Vector3 startPos{0, 0, 0};
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    std::vector<Engine::Tween::SequencePtr> runningSequences;
    bool interactable = true;
    bool isQuitting = false;
    int clickEventCount = 0;

    bool IsPopup() const { return isPopup; }
    void SetIsPopup(bool v) { isPopup = v; }
    bool ShowLoading() const { return showLoading; }
    void SetShowLoading(bool v) { showLoading = v; }

    void Awake() override;
    virtual void Hide();
    void OnDisable() override;
    virtual void Show(bool force);
    virtual void Show() { Show(false); }
    void OnEnable() override;
    virtual void ShowToggle();
    void OnDestroy() override;
    void OnApplicationQuit() override { isQuitting = true; }

    void OnClick();
    void Navigate();
    bool HasNavigation() const { return navigationType != NavigationType::None; }

private:
    void OnEnableAnimationComplete();
    void InvokeAnimationComplete();
    void PlayIdleAnimation();
    void OnClickAnimationComplete();
    void InvokeClickEvent();
    void OnToggleValueChanged(bool value);
    void OnHideAnimationComplete();
    void OnHideComplete();
    void ReleasePopup();
    bool idleSubscribed_ = false;
};

class UIElement : public UIBase {
    ROADVEX_TYPE(UIElement)
};

// Opens a named panel when Show is called (scene-wired).
class UIBaseShow : public Engine::Component {
    ROADVEX_TYPE(UIBaseShow)
public:
    std::string panelName;
    int childIndex = 0;
    void Show();
};

class UIElementShow : public UIBaseShow {
    ROADVEX_TYPE(UIElementShow)
};

} // namespace Utilities::UI
