/*
 * Moves transforms, flares and particles from per-frame or per-physics-step readings. The shake
 * and the flare run on unscaled time, while the sway stops when the pause listener clears
 * isActive. The marker flight keeps its state in target, lastTarget and timer: SetTarget picks the
 * next leg, then Helper blends the camera along it.
 */
#include "game/race/CameraEffects.h"

#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "game/core/MnTime.h"
#include "game/core/MyMathf.h"
#include "game/core/TransformExtensions.h"
#include "game/race/DefaultTransform.h"
#include "game/race/TransformEx.h"

namespace Game {

using Engine::Vector3;

namespace {
// The jitter draws from a stream of its own: a crash shake must not change which traffic the
// shared engine lays next, or one seed would stop playing one race.
Vector3 JitterInsideUnitSphere() {
    // The fixed seed gives the same jitter sequence in each run, and one stream serves every
    // shaking object.
    static std::mt19937 engine(0x5eed5u);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    // Points are drawn in the cube until one falls inside the sphere, which keeps them evenly
    // spread: (0.9, 0.9, 0) has squared length 1.62 and is drawn again.
    for (;;) {
        Vector3 v(d(engine), d(engine), d(engine));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}
} // namespace

void CamShakeRandom::Update() {
    // Closes a share of the gap to 1 each frame, so the shake swells instead of starting at full
    // strength: with lerp 0.5 and a 0.02 s frame the share is 1%.
    curSpeed += (1 - curSpeed) * Engine::Mathf::Clamp01(MnTime::unscaledDeltaTime * lerp);
    random = JitterInsideUnitSphere();
    transform()->SetLocalPosition(Vector3::Scale(posMult, random) * curSpeed);
    transform()->SetLocalEulerAngles(Vector3::Scale(rotMult, random) * curSpeed);
}

void CamShakeRandom::ShakeTime(float value) {
    if (gameObject()->activeInHierarchy()) StartCoroutine(Shake(value));
}

// Enabling the component is what lets Update jitter. Afterwards the local pose goes to zero, so
// the object must rest at zero under its parent, and curSpeed 0 makes the next shake ramp up
// again.
Engine::Routine CamShakeRandom::Shake(float value) {
    SetEnabled(true);
    co_await Engine::WaitForSecondsRealtime(value);
    SetEnabled(false);
    transform()->SetLocalPosition(Vector3());
    transform()->SetLocalEulerAngles(Vector3());
    curSpeed = 0;
    co_await Engine::NextFrame();
}

void SpeedEffect::Awake() { pauseListener_ = MnTime::OnPause.AddListener(this, [this] { OnPause(); }); }
void SpeedEffect::OnDestroy() { MnTime::OnPause.RemoveListener(pauseListener_); }
void SpeedEffect::OnPause() { isActive = !MnTime::isPaused; }

void SpeedEffect::Start() {
    StartCoroutine(UpdateRoutine());
    // isActive starts false and otherwise changes only on a pause event, so the present state is
    // read once here.
    OnPause();
}

Engine::Routine SpeedEffect::UpdateRoutine() {
    co_await Engine::WaitForSeconds(1);
    for (;;) {
        co_await Engine::WaitForFixedUpdate();
        Step(MnTime::deltaTime);
    }
}

void SpeedEffect::Step(float dt) {
    if (!isActive || !transEx || !transDef) return;
    Vector3 a = transEx->acceleration;
    // A step with a broken acceleration (a teleport, a zero step) would poison the smoothing.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
    // With dt 0.02 and lerpMult 0.1, k is 0.002: acc follows slowly and short spikes hardly show.
    float k = Engine::Mathf::Clamp01(dt * lerpMult);
    acc += (a - acc) * k;
    // The clamp needs zRange.x no greater than zRange.y, and xRange must not be negative.
    positionEffect.z = std::clamp(speedMultiplier.z * acc.z, zRange.x, zRange.y);
    positionEffect.x = std::clamp(speedMultiplier.x * acc.x, -xRange, xRange);
    transDef->Position(positionEffect + positionOffset);
    // The yaw follows the sideways shift: 0.03 gives 1.5 degrees.
    rotationEffect.y = positionEffect.x * 50;
    transDef->Rotation(rotationEffect);
}

namespace {
Engine::Quaternion Blend(const Engine::Quaternion& a, const Engine::Quaternion& b, float t) {
    // A component-wise blend shortens the quaternion, so the result is normalised back to a
    // rotation.
    t = Engine::Mathf::Clamp01(t);
    return Engine::Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t).normalized();
}
} // namespace

void Helper::LerpBetween(Engine::Transform* t0, Engine::Transform* t1, Engine::Transform* t2, float t) {
    if (!t0 || !t1 || !t2) return;
    // Both poses are read before t0 is written, so t0 may be t1 itself, as in LerpTransform.
    t0->SetPositionAndRotation(Vector3::Lerp(t1->position(), t2->position(), Engine::Mathf::Clamp01(t)),
                               Blend(t1->rotation(), t2->rotation(), t));
}

void Helper::LerpTransform(Engine::Transform* t1, Engine::Transform* t2, float t) { LerpBetween(t1, t1, t2, t); }

void CamAnimation::Awake() {
    if (!lastTarget) lastTarget.Reset(Engine::GameObject::Create("CamAnimation Start")->transform());
}

void CamAnimation::Start() {
    if (points.empty() || !cam) {
        Engine::Debug::LogError("CamAnimation: no camera or no markers; switched off");
        SetEnabled(false);
        return;
    }
    // Targeting the camera itself makes the first distance 0, so the first Update moves on at once
    // and targetOrder goes from -1 to 0.
    target = cam;
}

void CamAnimation::Update() {
    // curSpeed is the share of a leg flown per second: 0.5 takes two seconds whatever the leg's
    // length.
    timer = Engine::Mathf::Clamp01(timer + curSpeed * MnTime::smoothDeltaTime);
    SetTarget();
    Helper::LerpBetween(cam.Get(), lastTarget.Get(), target.Get(), timer);
}

void CamAnimation::SetTarget() {
    if (!cam || !target || points.empty()) return;
    if (Vector3::Distance(cam->position(), target->position()) >= minDistance) return;
    targetOrder = (targetOrder + 1) % static_cast<int>(points.size());
    // The new leg starts from the camera's present pose, so switching targets causes no jump.
    lastTarget->SetPositionAndRotation(cam->position(), cam->rotation());
    auto& marker = points[targetOrder];
    // The order has already advanced, so an empty marker is passed over and the next frame tries
    // the one after it.
    if (!marker) return;
    target.Reset(marker->transform());
    timer = 0;
    curSpeed = speed * marker->speed;
}

void FlareAngle::Awake() {
    if (!flare) flare.Reset(GetComponent<Engine::LensFlare>());
    if (flare) flare->brightness = 0;
}

namespace {
// Every headlight on the road asks where the camera is: found once a frame.
bool MainCameraPosition(Vector3& out) {
    static int frame = -1;
    static Engine::Ref<Engine::Camera> cam;
    static Vector3 pos;
    if (frame != Engine::Time::frameCount() || !cam) {
        frame = Engine::Time::frameCount();
        cam.Reset(Engine::Camera::main());
        if (cam) pos = cam->transform()->position();
    }
    out = pos;
    return static_cast<bool>(cam);
}
} // namespace

void FlareAngle::CheckVisible() {
    if (!flare) return;
    Vector3 camPos;
    // Stays zero without a camera or when the camera sits on the flare, which makes curDot 0.
    Vector3 d;
    if (MainCameraPosition(camPos)) {
        Vector3 to = camPos - transform()->position();
        if (to.magnitude() > 1e-5f) d = to.normalized();
    }
    curDot = Vector3::Dot(d, transform()->forward());
    targetBright = defaultBrightness * Engine::Mathf::Clamp01(MyMathf::Normalize(0, 1, minDot, 1, curDot));
    float step = MnTime::unscaledDeltaTime * flare->fadeSpeed;
    float delta = targetBright - flare->brightness;
    // Moves by at most one step and lands exactly on the target, so the brightness does not swing
    // around it.
    flare->brightness = std::fabs(delta) <= step ? targetBright : flare->brightness + (delta > 0 ? step : -step);
}

void ParticleEmission::Start() {
    system.Reset(GetComponent<Engine::ParticleSystem>());
    lastPosition = TransformExtensions::WorldPos(transform());
}

void ParticleEmission::FixedUpdate() {
    Vector3 now = TransformExtensions::WorldPos(transform());
    // Distance per physics step, not per second: 30 units a second at a 0.02 s step gives 0.6.
    speed = Vector3::Distance(lastPosition, now);
    lastPosition = now;
    if (system) system->emission.SetRateOverTimeMultiplier(speedEmission * speed);
}

} // namespace Game
