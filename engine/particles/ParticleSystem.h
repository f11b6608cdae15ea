#pragma once
// CPU particles drawn as camera-facing billboards (plain or stretched along their velocity).
// The emission rate over time is the one number the weather and quality code scale.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/BillboardSource.h"
#include "engine/render/Material.h"

namespace Engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSystemShapeType { Box, Cone, Sphere };
enum class ParticleSystemRenderMode { Billboard, Stretch };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 0;
    float startSize = 1;
    Color startColor = Color::white();
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycleCount = 1;  // 0 repeats for ever
    float repeatInterval = 1;
};

class ParticleSystem : public Component, public BillboardSource {
    ROADVEX_TYPE(ParticleSystem)
public:
    ~ParticleSystem() override;

    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float gravityModifier = 0;  // times 9.81 m/s² downwards
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
    } main;

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<ParticleBurst> bursts;
        // The constant rate; scaling it is how weather fades and quality tiers act.
        float rateOverTimeMultiplier() const { return rateOverTime; }
        void SetRateOverTimeMultiplier(float v) { rateOverTime = v < 0 ? 0 : v; }
    } emission;

    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25;   // cone half angle, degrees
        float radius = 1;   // cone base and sphere
        Vector3 scale = Vector3::one();  // box size
    } shape;

    struct RendererModule {
        MaterialPtr material;  // "Particles/Additive" or "Particles/Alpha Blended"
        ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
        float lengthScale = 2;     // stretched: length = size * lengthScale
        float velocityScale = 0;   // stretched: extra length per unit of speed
        bool enabled = true;
    } renderer;

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    // Emits `count` particles at once (respects maxParticles).
    void Emit(int count);
    // Advances the simulation by `t` seconds (tests and warm-up); restart clears first.
    void Simulate(float t, bool restart = false);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && !paused_ && !stopEmitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Copies out up to `out.size()` particles (all when it is empty); returns the count written.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` of `in`.
    void SetParticles(const std::vector<Particle>& in, int count = -1);
    const std::vector<Particle>& particles() const { return particles_; }
    // World position of a live particle.
    Vector3 WorldPosition(const Particle& p) const;

    void SetRandomSeed(uint32_t seed) { rng_ = seed ? seed : 1; }

    // Drawing: one quad per particle, facing the camera or stretched along the velocity.
    bool HasBillboards() const override;
    int BillboardLayer() const override;
    Vector3 BillboardOrigin() const override;
    MaterialPtr BillboardMaterial() const override { return renderer.material; }
    int AppendBillboards(const BillboardView& view, std::vector<BillboardVertex>& out) const override;

public:
    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Step(float dt);
    void Spawn();
    float Rand01();
    std::vector<Particle> particles_;
    bool playing_ = false, paused_ = false, stopEmitting_ = false, startedOnce_ = false;
    float time_ = 0, emitAccumulator_ = 0;
    std::vector<int> burstsDone_;
    uint32_t rng_ = 0x9E3779B9u;
};

} // namespace Engine
