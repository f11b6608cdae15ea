#pragma once
// The player car's collision response: camera shake, hit and crash sounds, and in a one-player
// round the crash rule when a traffic car is hit hard or head-on.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Collider;
class GameObject;
}

namespace Game {

class EffectsLight;
class RacingBody;

class PlayerEffects : public Engine::Component {
    ROADVEX_TYPE(PlayerEffects)
public:
    Engine::Ref<RacingBody> racingCar;
    Engine::Ref<EffectsLight> effectsLight;  // registered by the lights
    std::vector<Engine::Ref<Engine::Collider>> sparkColliders;
    std::vector<Engine::Ref<Engine::GameObject>> sparks;

    // Spark colliders only on the local player's car.
    void Setup();
    // A traffic car counts as a crash above forward speed 4 or when it faces the other way.
    static bool IsCrash(float forwardSpeed, float trafficYaw);

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

// Other bodies of the scene only shake the camera.
class PlayerEffectsMain : public Engine::Component {
    ROADVEX_TYPE(PlayerEffectsMain)
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

} // namespace Game
