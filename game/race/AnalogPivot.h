#pragma once
#include <string>

// One needle gauge: a value turns the needle about its local z axis and shows in the label.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
namespace UI {
class Text;
}
}

namespace Game {

class AnalogPivot : public Engine::Component {
    ROADVEX_TYPE(AnalogPivot)
public:
    Engine::Vector2 valueRange{0, 1};  // y is full scale
    Engine::Vector2 angleRange{0, -270};  // degrees at zero and at full scale
    Engine::Ref<Engine::Transform> pivot;
    Engine::Ref<Engine::UI::Text> valueText;
    float curValue = 0;
    float curRatio = 0;
    float curAngle = 0;

    void SetValue(float value);
    // The ratio is kept as given; only the needle stops at full scale.
    void SetRatio(float value);
    void SetAngle();
    void SetText(const std::string& value);
};

} // namespace Game
