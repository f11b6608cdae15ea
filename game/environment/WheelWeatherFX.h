#pragma once
// Wheel spray and mist of a car in the weather. For now it holds the rates the scene gave its
// particle systems: how the spray should follow speed or weather is not decided yet.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine { class ParticleSystem; }

namespace Game {

class WheelWeatherFX : public Engine::Component {
    ROADVEX_TYPE(WheelWeatherFX)
public:
    struct Particles {
        Engine::Ref<Engine::ParticleSystem> particle;
        float rateOverTime = 0;
    };
    float speedRate = 50;
    Engine::Ref<Engine::GameObject> splashEffect;
    Engine::Ref<Engine::GameObject> mistEffect;
    std::vector<Particles> particles;
    bool isVehicle = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void SetParticles(bool status);
};

// A zone that only notes that the player drove in.
class TriggerWeatherEffectStatus : public Engine::Component {
    ROADVEX_TYPE(TriggerWeatherEffectStatus)
public:
    bool effectStatus = true;
    bool triggered = false;

    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Game
