#pragma once
// Bridges a toolkit input axis to the widget it sits on: the axis presses, releases and clicks
// the widget as a pointer would, and a held axis runs the range calls every frame. With isDepth
// only the binding enabled last reacts to its axis (the per-axis binding stack).
#include "engine/core/Event.h"
#include "game/core/AxisBindingBase.h"

namespace Game {

class UIAxisBinding : public AxisBindingBase {
    ROADVEX_TYPE(UIAxisBinding)
public:
    enum class Action { PressAndClick = 0, Range = 1, All = 2 };
    enum class PressIf { All = 0, Greater = 1, Smaller = 2 };

    float axisValue = 0;
    Action action = Action::PressAndClick;
    PressIf pressIf = PressIf::All;
    Engine::Event<> onAxisUpdate;
    bool mPress = false;

    void Update() override;
    virtual void OnBindingPress(bool pressed);
    virtual void OnBindingClick();
    virtual void OnBindingRange();
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
