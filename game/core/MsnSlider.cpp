/*
 * Passes the float on unscaled when the sub-type matches; without a slider the message is ignored.
 */
#include "game/core/MsnSlider.h"

#include "engine/core/GameObject.h"

namespace Game {

void MsnSlider::Register(bool value) { Listen(value, &MsnSlider::Receive); }

void MsnSlider::Receive(const std::string& sub, float value) {
    if (sub == subType && slider) slider->SetValue(value);
}

} // namespace Game
