#pragma once
// Remembers its object's local pose at creation and applies offsets relative to it
// (the steering wheel, the part the speed effect sways).
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class DefaultTransform : public Engine::Component {
    ROADVEX_TYPE(DefaultTransform)
public:
    Engine::Vector3 defaultPos;
    Engine::Vector3 defaultRot;  // Euler degrees
    Engine::Vector3 defaultScale{1, 1, 1};

    void Position(const Engine::Vector3& pos);
    void Rotation(const Engine::Vector3& rot);
    void Scale(const Engine::Vector3& scale);
    void ResetToDefault();

    void Awake() override;
};

} // namespace Game
