#include "game/race/InputCor.h"

#include "game/race/MnInput.h"

namespace Game {

void InputCor::SetGas(float value) {
    gas = value;
    Send();
}

void InputCor::SetBrake(float value) {
    brake = value;
    Send();
}

void InputCor::Send() {
    // Braking wins while held; letting go gives back the gas still held.
    if (MnInput* input = MnInput::ins()) input->vertical = brake > 0 ? -1.0f : gas;
}

} // namespace Game
