/*
 * Start gathers each child particle system with the emission rate it has at that moment, and the
 * trigger zone records a player's entry.
 */
#include "game/environment/WheelWeatherFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace Game {

void WheelWeatherFX::Start() {
    // The vector is appended to, not cleared, so a second call would list the same systems again.
    for (auto* ps : GetComponentsInChildren<Engine::ParticleSystem>(false)) particles.push_back({Engine::Ref<Engine::ParticleSystem>(ps), ps->emission.rateOverTime});
}

void WheelWeatherFX::Update() { SetParticles(false); }

void WheelWeatherFX::OnDisable() { SetParticles(false); }

void WheelWeatherFX::SetParticles(bool) {
    // Each system keeps its own present rate.
    for (auto& p : particles)
        if (p.particle) p.particle->emission.rateOverTime = p.particle->emission.rateOverTime;
}

// The flag latches: once a Player collider sets it, this method never clears it.
void TriggerWeatherEffectStatus::OnTriggerEnter(Engine::Collider& other) {
    if (!triggered && other.CompareTag("Player")) triggered = true;
}

} // namespace Game
