/*
 * Declares independent components that share no state, apart from the blend in Helper that the
 * marker flight uses. Tuning values sit beside the running state in public fields, and the running
 * state is overwritten as the effects play.
 */
#pragma once
// The race camera's motion effects: a ramping shake, a sway with the smoothed acceleration, a
// looped flight along marker points, a lens flare that brightens when looked into, and
// particles that emit with the distance moved.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class LensFlare;
class ParticleSystem;
}

namespace Game {

class TransformEx;
class DefaultTransform;

class CamShakeRandom : public Engine::Component {
    ROADVEX_TYPE(CamShakeRandom)
public:
    Engine::Vector3 posMult{1, 1, 1};
    Engine::Vector3 rotMult{1, 1, 1};
    // Present strength of the shake, from 0 towards 1.
    float curSpeed = 0;
    float lerp = 0.5f;
    // Last jitter sample, used for both position and rotation, so the two move together.
    Engine::Vector3 random;

    void Update() override;
    void ShakeTime(float value);
    Engine::Routine Shake(float value);
};

// Reads the acceleration from transEx and writes offsets through transDef; without either of them
// a step does nothing.
class SpeedEffect : public Engine::Component {
    ROADVEX_TYPE(SpeedEffect)
public:
    Engine::Ref<TransformEx> transEx;
    Engine::Ref<DefaultTransform> transDef;
    float lerpMult = 0.1f;
    Engine::Vector3 speedMultiplier;
    float xRange = 0.03f;
    // Lowest (x) and highest (y) forward offset; left at zero, there is no forward sway.
    Engine::Vector2 zRange;
    Engine::Vector3 positionOffset;
    // Smoothed acceleration, carried from step to step and kept through a pause.
    Engine::Vector3 acc;
    Engine::Vector3 positionEffect;
    Engine::Vector3 rotationEffect;
    bool isActive = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPause();
    Engine::Routine UpdateRoutine();
    // One run of the sway, after a physics step.
    void Step(float dt);

private:
    // Handle from OnPause, needed to remove the listener on destruction.
    int pauseListener_ = 0;
};

class TweenPoint : public Engine::Component {
    ROADVEX_TYPE(TweenPoint)
public:
    // Multiplies CamAnimation's speed on the leg that leads to this marker.
    float speed = 1;
};

struct Helper {
    static void LerpBetween(Engine::Transform* t0, Engine::Transform* t1, Engine::Transform* t2, float t);
    static void LerpTransform(Engine::Transform* t1, Engine::Transform* t2, float t);
};

class CamAnimation : public Engine::Component {
    ROADVEX_TYPE(CamAnimation)
public:
    Engine::Ref<Engine::Transform> cam;
    float speed = 1;
    std::vector<Engine::Ref<TweenPoint>> points;
    // Index of the marker being flown to; -1 before the first leg.
    int targetOrder = -1;
    // Pose where the present leg began. Awake creates an object for it when none is set.
    Engine::Ref<Engine::Transform> lastTarget;
    Engine::Ref<Engine::Transform> target;
    float curSpeed = 0;
    // Progress along the leg, 0 to 1.
    float timer = 0;
    // The next marker is chosen once the camera is nearer than this to its target.
    float minDistance = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void SetTarget();
};

class FlareAngle : public Engine::Component {
    ROADVEX_TYPE(FlareAngle)
public:
    // Cosine of the angle between the flare's forward axis and the camera: 0.5 is 60 degrees off.
    float minDot = 0.5f;
    float curDot = 0;
    Engine::Ref<Engine::LensFlare> flare;
    float targetBright = 0;
    float defaultBrightness = 1;

    void Awake() override;
    void Update() override { CheckVisible(); }
    void CheckVisible();
};

class ParticleEmission : public Engine::Component {
    ROADVEX_TYPE(ParticleEmission)
public:
    Engine::Ref<Engine::ParticleSystem> system;
    float speedEmission = 1;
    // Distance moved in the last physics step.
    float speed = 0;
    Engine::Vector3 lastPosition;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace Game
