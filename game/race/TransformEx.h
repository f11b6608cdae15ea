#pragma once
// Measures its object's velocity and acceleration once per physics step, relative to the world
// root, so a floating-origin shift does not read as motion.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class TransformEx : public Engine::Component {
    ROADVEX_TYPE(TransformEx)
public:
    Engine::Vector3 velocity;
    Engine::Vector3 acceleration;
    Engine::Vector3 curPos;
    Engine::Vector3 prevPos;
    Engine::Vector3 prevVel;

    void Velocity();
    void Acceleration();
    // Enabled exactly while the game runs.
    void OnPause();
    void ResetPos();

    void Awake() override;
    void Start() override { OnPause(); }
    void FixedUpdate() override;
};

} // namespace Game
