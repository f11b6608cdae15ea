/*
 * Turns an input axis into press, release, click and range events for its object while the binding
 * is in front. Update keeps mPress as the held state and sends messages only when it changes,
 * while the range event repeats every frame as long as it holds.
 */
#include "game/race/UIAxisBinding.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/MnBinding.h"

namespace Game {

void UIAxisBinding::OnEnable() { MnBinding::Add(this); }
void UIAxisBinding::OnDisable() { MnBinding::Remove(this); }

void UIAxisBinding::Update() {
    if (!isFront) return;
    float v = Engine::Input::GetAxis(axisName);
    axisValue = v;
    bool pressed = false, released = false;
    if (mPress && v == 0) {
        mPress = false;
        released = true;
    } else if (!mPress && v != 0) {
        // The sign matters only for starting a press. Release needs exactly zero, so an axis that
        // swings from positive straight to negative stays pressed.
        bool counts = pressIf == PressIf::All || (pressIf == PressIf::Greater && v > 0) || (pressIf == PressIf::Smaller && v < 0);
        if (counts) {
            mPress = true;
            pressed = true;
        }
    }
    if (action != Action::Range) {
        if (pressed) OnBindingPress(true);
        if (released) {
            OnBindingPress(false);
            OnBindingClick();
        }
    }
    if (action != Action::PressAndClick && mPress) OnBindingRange();
}

void UIAxisBinding::OnBindingPress(bool pressed) { gameObject()->SendMessage("OnPress", pressed); }

void UIAxisBinding::OnBindingClick() { gameObject()->SendMessage("OnClick"); }

void UIAxisBinding::OnBindingRange() {
    if (mPress) onAxisUpdate.Invoke();
}

} // namespace Game
