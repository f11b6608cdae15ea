/*
 * Measures the watched transform's distance from the origin on the x and z axes after each frame's
 * updates and, past the threshold, subtracts one shift from every matching root of its scene.
 * Awake picks this object's own transform as the watched one. LateUpdate runs the whole move in a
 * single call: events, roots, then optionally world-space particles and the sleep thresholds of
 * rigid bodies.
 */
#include "utilities/core/FloatingOrigin.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "utilities/core/Log.h"

namespace Utilities {

using namespace Engine;

void FloatingOrigin::Awake() { watched_ = Ref<Transform>(transform()); }

void FloatingOrigin::SetThreshold(float value) {
    threshold = value;
    thresholdSqr_ = value * value;
}

void FloatingOrigin::SetActive(bool status) {
    active = status;
    SetEnabled(status);
}

bool FloatingOrigin::InTagList(const std::string& tag) const { return std::find(tagList.begin(), tagList.end(), tag) != tagList.end(); }

bool FloatingOrigin::IsFloatingObject(const GameObject* object) const {
    return object && (InTagList(object->tag()) || object->tag() == playerTag);
}

void FloatingOrigin::LateUpdate() {
    if (!active || !watched_) return;
    Vector3 p = watched_->position();
    float d2 = p.x * p.x + p.z * p.z;
    if (d2 > thresholdSqr_ - 10) onFloatingPrevious.Invoke();
    // Both sides are squared, which avoids a square root. With a threshold of 1000 the limit is
    // 1,000,000, so x 800 and z 600 lie exactly on it and nothing moves yet.
    if (d2 <= thresholdSqr_) return;
    if (!thresholdReady_) {
        // The first crossing only arms the threshold (it starts at 0, so this is the first frame).
        thresholdReady_ = true;
        thresholdSqr_ = threshold * threshold;
        return;
    }
    floating_ = true;
    onFloatingBefore.Invoke();
    if (logging) {
        std::ostringstream line;
        line << "-> Floating World: " << Time::time();
        Log::Normal(line.str());
    }
    floatingRoots_.clear();
    if (Scene* scene = gameObject()->scene())
        for (GameObject* root : scene->GetRootGameObjects())
            if (IsFloatingObject(root)) floatingRoots_.emplace_back(root);

    // Height is left alone because it plays no part in the distance test either.
    Vector3 shift{p.x, 0, p.z};
    if (enablethresholdMod && thresholdMod > 0) {
        // fmod keeps the sign of the dividend: 123.5 -> 100, -123.5 -> -100 with a step of 50.
        shift.x = p.x - std::fmod(p.x, thresholdMod);
        shift.z = p.z - std::fmod(p.z, thresholdMod);
    }
    // The order matters: tagged roots are switched off and moved, then the player is moved, and
    // only then are the tagged roots switched on again, so they come back with the player already
    // in place. A root whose tag is both in the list and the player tag is handled as a listed one
    // and shifted once.
    for (auto& r : floatingRoots_)
        if (r && InTagList(r->tag())) {
            r->SetActive(false);
            r->transform()->SetPosition(r->transform()->position() - shift);
        }
    for (auto& r : floatingRoots_)
        if (r && !InTagList(r->tag()) && r->tag() == playerTag) r->transform()->SetPosition(r->transform()->position() - shift);
    for (auto& r : floatingRoots_)
        if (r && InTagList(r->tag())) r->SetActive(true);
    if (checkParticles) MoveParticles(shift);
    if (physicsThreshold > 0) SleepFarBodies();
    floating_ = false;
    onFloatingAfter.Invoke();
}

// Particles simulated in world space do not follow their transform, so their positions are shifted
// one by one. The buffer is shared by all systems and only grows; n tells how many entries belong
// to the current one.
void FloatingOrigin::MoveParticles(const Vector3& shift) {
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
        if (ps->main.simulationSpace != ParticleSystemSimulationSpace::World || ps->main.maxParticles <= 0) continue;
        bool wasPlaying = ps->isPlaying();
        if (!ps->isPaused()) ps->Pause();
        if (particleBuffer_.size() < static_cast<size_t>(ps->main.maxParticles)) particleBuffer_.resize(ps->main.maxParticles);
        int n = ps->GetParticles(particleBuffer_);
        for (int i = 0; i < n; ++i) particleBuffer_[i].position = particleBuffer_[i].position - shift;
        ps->SetParticles(particleBuffer_, n);
        if (wasPlaying) ps->Play();
    }
}

void FloatingOrigin::SleepFarBodies() {
    for (Rigidbody* rb : FindObjectsOfType<Rigidbody>()) {
        // Runs after the move, so the distance is taken from the new positions. It includes
        // height, and bodies back within range get the default threshold again.
        float d = rb->transform()->position().magnitude();
        rb->SetSleepThreshold(d > physicsThreshold ? FLT_MAX : defaultSleepThreshold);
    }
}

} // namespace Utilities
