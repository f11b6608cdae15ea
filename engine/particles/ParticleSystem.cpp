/*
 * Simulates particles on the CPU and turns the living ones into quads for drawing. Update passes
 * the frame's time to Step, which moves and ages the particles before it emits new ones through
 * Emit and Spawn. Play, Pause and a plain Stop change flags and counters that Update and Step
 * read, so particles already in flight are kept. Simulate drives the same Step by hand.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() { RegisterBillboards(); }
void ParticleSystem::OnDestroy() { UnregisterBillboards(); }

void ParticleSystem::Start() {
    // A Play or Stop called before Start sets startedOnce_, so playOnAwake does not override it.
    if (main.playOnAwake && !startedOnce_) Play();
}

void ParticleSystem::Play() {
    startedOnce_ = true;
    if (paused_) {
        paused_ = false;
        return;
    }
    // A system that is still emitting goes on undisturbed; one that has ended or is dying out
    // begins its cycle again, and its living particles stay.
    if (!playing_ || stopEmitting_) {
        time_ = 0;
        emitAccumulator_ = 0;
        burstsDone_.assign(emission.bursts.size(), 0);
    }
    playing_ = true;
    stopEmitting_ = false;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    startedOnce_ = true;
    // Without the clear, a playing system keeps playing_ set until Step finds that the last
    // particle has died.
    stopEmitting_ = true;
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        playing_ = false;
    }
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Rand01() {
    // Xorshift: a state of zero would stay zero, which is why SetRandomSeed turns 0 into 1. The
    // low 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return (rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Particle p;
    Vector3 pos, dir(0, 0, 1);
    switch (shape.shapeType) {
    case ParticleSystemShapeType::Box:
        pos = Vector3((Rand01() - 0.5f) * shape.scale.x, (Rand01() - 0.5f) * shape.scale.y, (Rand01() - 0.5f) * shape.scale.z);
        break;
    case ParticleSystemShapeType::Sphere: {
        Vector3 d(Rand01() * 2 - 1, Rand01() * 2 - 1, Rand01() * 2 - 1);
        dir = d.magnitude() > 1e-4f ? d.normalized() : Vector3(0, 1, 0);
        // The cube root spreads the points evenly along the volume: a draw of 0.125 lands at half
        // the radius, which encloses an eighth of the sphere.
        pos = dir * (shape.radius * std::cbrt(Rand01()));
        break;
    }
    case ParticleSystemShapeType::Cone: {
        float a = Rand01() * Mathf::PI * 2, r = std::sqrt(Rand01());
        pos = Vector3(std::cos(a) * r * shape.radius, std::sin(a) * r * shape.radius, 0);
        // The lean grows with the distance from the axis: at a 25 degree angle, r = 1 leans the
        // full 25 and r = 0 goes straight along z. The clamp at 89 keeps the tangent finite.
        float tilt = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad) * r;
        dir = Vector3(std::cos(a) * tilt, std::sin(a) * tilt, 1).normalized();
        break;
    }
    }
    Vector3 vel = dir * main.startSpeed;
    // World particles are placed once, here, and no longer follow the emitter; local ones are
    // carried along by its transform when drawn.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        pos = transform()->TransformPoint(pos);
        vel = transform()->TransformDirection(vel);
    }
    p.position = pos;
    p.velocity = vel;
    p.startLifetime = p.remainingLifetime = std::max(0.001f, main.startLifetime);
    p.startSize = main.startSize;
    p.startColor = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Gravity pulls down in world space; a local system sees it through its own rotation.
    Vector3 g(0, -9.81f * main.gravityModifier * dt, 0);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) g = transform()->InverseTransformDirection(g);
    // Old particles move before new ones are emitted, so a new one keeps its spawn position and
    // full lifetime until the next step.
    for (auto& p : particles_) {
        p.velocity += g;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());

    if (!playing_) return;
    if (stopEmitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    time_ += dt;
    float duration = std::max(0.01f, main.duration);
    if (emission.enabled) {
        // The fraction is carried over: at 10 per second and a step of 0.05 s the sum goes 0.5,
        // then 1.0, so about every second step emits one.
        emitAccumulator_ += std::max(0.0f, emission.rateOverTime) * dt;
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= n;
        Emit(n);
        burstsDone_.resize(emission.bursts.size(), 0);
        for (size_t i = 0; i < emission.bursts.size(); ++i) {
            const auto& b = emission.bursts[i];
            // Catches up on the cycles whose time has passed: time 0, interval 1 and three cycles
            // fire at 0, 1 and 2. The interval floor of 0.01 keeps the firing time rising, so a
            // burst that repeats for ever still leaves this loop.
            for (;;) {
                if (b.cycleCount > 0 && burstsDone_[i] >= b.cycleCount) break;
                float at = b.time + burstsDone_[i] * std::max(0.01f, b.repeatInterval);
                if (at >= time_ || (!main.loop && at > duration)) break;
                Emit(b.count);
                ++burstsDone_[i];
            }
        }
    }
    if (time_ >= duration) {
        if (main.loop) {
            // The remainder is kept: 5.02 s of a 5 s cycle goes on at 0.02, so looping does not
            // drift.
            time_ = std::fmod(time_, duration);
            burstsDone_.assign(emission.bursts.size(), 0);
        } else {
            stopEmitting_ = true;
        }
    }
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        particles_.clear();
        // With playing_ and paused_ both cleared, Play takes its reset path instead of resuming.
        playing_ = false;
        paused_ = false;
        Play();
    }
    // Fixed sub-steps keep a long warm-up close to what frame-by-frame play gives.
    while (t > 0) {
        float dt = std::min(t, 1.0f / 30.0f);
        Step(dt);
        t -= dt;
    }
}

void ParticleSystem::Update() {
    if (paused_) return;
    Step(Time::deltaTime());
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // A buffer that is not empty sets the limit and keeps its size.
    if (out.empty()) out.resize(particles_.size());
    size_t n = std::min(out.size(), particles_.size());
    std::copy(particles_.begin(), particles_.begin() + static_cast<long>(n), out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(count));
    n = std::min(n, static_cast<size_t>(std::max(0, main.maxParticles)));
    particles_.assign(in.begin(), in.begin() + static_cast<long>(n));
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

bool ParticleSystem::HasBillboards() const {
    return IsAlive() && isActiveAndEnabled() && renderer.enabled && !particles_.empty();
}

int ParticleSystem::BillboardLayer() const { return gameObject()->layer(); }

Vector3 ParticleSystem::BillboardOrigin() const { return transform()->position(); }

int ParticleSystem::AppendBillboards(const BillboardView& view, std::vector<BillboardVertex>& out) const {
    bool stretch = renderer.renderMode == ParticleSystemRenderMode::Stretch;
    out.reserve(out.size() + particles_.size() * 6);
    for (const Particle& pt : particles_) {
        Vector3 c = WorldPosition(pt);
        Color col = pt.startColor * view.tint;
        float hs = pt.startSize * 0.5f;
        Vector3 a0, a1, a2, a3;
        if (stretch) {
            Vector3 vel = main.simulationSpace == ParticleSystemSimulationSpace::World ? pt.velocity
                                                                                      : transform()->TransformDirection(pt.velocity);
            float speed = vel.magnitude();
            // A particle at rest has no direction, so the camera's up is used and nothing is
            // divided by zero.
            Vector3 axis = speed > 1e-4f ? vel / speed : view.cameraUp;
            float len = pt.startSize * renderer.lengthScale + speed * renderer.velocityScale;
            Vector3 side = Vector3::Cross(axis, (c - view.cameraPosition)).normalized() * hs;
            Vector3 tail = c - axis * len;
            a0 = tail - side, a1 = tail + side, a2 = c + side, a3 = c - side;
        } else {
            Vector3 r = view.cameraRight * hs, u = view.cameraUp * hs;
            a0 = c - r - u, a1 = c + r - u, a2 = c + r + u, a3 = c - r + u;
        }
        // Two triangles, a0 a1 a2 and a0 a2 a3, share a diagonal; the return value counts quads,
        // not vertices.
        out.push_back({a0, Vector2(0, 0), col});
        out.push_back({a1, Vector2(1, 0), col});
        out.push_back({a2, Vector2(1, 1), col});
        out.push_back({a0, Vector2(0, 0), col});
        out.push_back({a2, Vector2(1, 1), col});
        out.push_back({a3, Vector2(0, 1), col});
    }
    return static_cast<int>(particles_.size());
}

} // namespace Engine
