/*
 * Keeps a gauge's value, ratio, needle angle and label in step. Both setters store value and ratio
 * first, then run SetAngle, which takes the needle from the ratio and the text from the value.
 */
#include "game/race/AnalogPivot.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "utilities/core/NumberFormat.h"

namespace Game {

void AnalogPivot::SetValue(float value) {
    curValue = value;
    // A gauge without a full scale reads empty rather than dividing by zero.
    curRatio = valueRange.y != 0 ? std::clamp(value / valueRange.y, 0.0f, 1.0f) : 0.0f;
    SetAngle();
}

void AnalogPivot::SetRatio(float value) {
    curValue = valueRange.y * value;
    curRatio = value;
    SetAngle();
}

void AnalogPivot::SetAngle() {
    // With angles 0 to -270, a ratio of 0.5 gives -135 degrees.
    curAngle = angleRange.x + (angleRange.y - angleRange.x) * std::clamp(curRatio, 0.0f, 1.0f);
    if (pivot) pivot->SetLocalEulerAngles(Engine::Vector3(0, 0, curAngle));
    SetText(Utilities::NumberFormat::Format(static_cast<double>(curValue), "F0"));
}

void AnalogPivot::SetText(const std::string& value) {
    if (valueText) valueText->SetText(value);
}

} // namespace Game
