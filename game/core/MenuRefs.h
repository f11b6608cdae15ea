#pragma once
// The menu switch: shows a panel with its targets, tweens and input bindings, and hides it again.
// Enabling it opens the menu and disabling it closes it (then hides its own object);
// SetActived/SetDeactived do the same at once, tweens snapped to their ends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UITweener.h"
#include "game/core/AxisBindingBase.h"
#include "game/core/DelegateCall.h"

namespace Game {

class MenuRefs : public Engine::Component {
    ROADVEX_TYPE(MenuRefs)
public:
    Engine::Ref<DelegateCall> onActive, onDeactive;  // may be absent
    std::vector<Engine::Ref<Engine::GameObject>> targets, targetsInverse;
    std::vector<Engine::Ref<Engine::UI::UITweener>> tweens, tweensInverse;
    std::vector<Engine::Ref<AxisBindingBase>> binds;

    void ActivateMenu(bool value);
    void SetActived();
    void SetDeactived();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool value);
    void Snap(bool value);
};

} // namespace Game
