/*
 * FixedUpdate polls the devices according to inputType, while the setters let other code write the
 * same fields.
 */
#include "game/race/MnInput.h"

#include "engine/input/Input.h"
#include "game/race/Gyro.h"

namespace Game {

InputType MnInput::InputTypeOf(std::string_view control) {
    if (control == "Hardware") return InputType::hardware;
    if (control == "Gyro") return InputType::gyro;
    return InputType::other;
}

// An index of 4 or more is ignored.
void MnInput::SetFire(uint8_t index, float value) {
    if (index < fires.size()) fires[index] = value;
}

void MnInput::AddFire(uint8_t index, float value) {
    if (index < fires.size()) fires[index] += value;
}

void MnInput::Reset() {
    horizontal = vertical = jump = 0;
    fires.fill(0);
}

void MnInput::FixedUpdate() {
    using Engine::Input;
    // Hardware overwrites the three axes and fires 1 to 3 on each step, so a value set there lasts
    // only until the next one. Gyro replaces steering alone, and other leaves the values as
    // written.
    switch (inputType) {
    case InputType::hardware:
        horizontal = Input::GetAxis("Horizontal");
        vertical = Input::GetAxis("Vertical");
        jump = Input::GetAxis("Jump");
        fires[1] = Input::GetAxis("Fire1");
        fires[2] = Input::GetAxis("Fire2");
        fires[3] = Input::GetAxis("Fire3");
        break;
    case InputType::gyro:
        if (gyro) horizontal = gyro->curAc.x;
        break;
    case InputType::other: break;
    }
}

} // namespace Game
