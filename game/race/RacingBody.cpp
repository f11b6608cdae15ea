/*
 * Each physics step reads the body's velocity, works out the commanded one from gas, brake, dir
 * and nos, and writes it back. Drive ends with the gear box, so a shift cuts the throttle from the
 * next step on. NOS runs after Drive, which therefore uses the target speed and acceleration of
 * the step before. The engine pitch is updated even while the round is not running.
 */
#include "game/race/RacingBody.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MnTime.h"
#include "game/race/BodyRefs.h"
#include "game/race/BuilderExhaust.h"
#include "game/race/EffectsAudio.h"
#include "game/race/RaceHooks.h"

namespace Game {

using Engine::Mathf;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}

void RacingBody::Start() {
    rigid = Engine::Ref<Engine::Rigidbody>(GetComponent<Engine::Rigidbody>());
    // The garage's display car has no round: it never drives.
    SetEnabled(RaceHooks::ins().RoundPresent());
    started_ = true;
    GearBox();
    // Loading a gear starts the throttle cut; clearing it lets the car pull away at once.
    gearTime = 0;
}

void RacingBody::SetGearInfos(std::vector<GearInfo> table) {
    gearInfos = std::move(table);
    int32_t count = static_cast<int32_t>(gearInfos.size());
    // Gear 4 with a new table of three becomes 2; an empty table gives -1, from which the next
    // upshift loads gear 0.
    curGear = std::clamp(curGear, -1, std::max(-1, count - 1));
    if (!gearLoaded_ && started_ && count > 0) {
        GearBox();
        gearTime = 0;
    }
}

void RacingBody::Tune(float speedMul, float accMul, float steerMul) {
    // The editor values are captured once, before the first change. A speedMul of 1.2 on 10 gives
    // 12 however often it is applied.
    if (!editor_) editor_ = Editor{maxSpeed, acceleration, steerSpeed};
    maxSpeed = editor_->maxSpeed * speedMul;
    acceleration = editor_->acceleration * accMul;
    steerSpeed = editor_->steerSpeed * steerMul;
}

void RacingBody::LoadGear(int32_t gear) {
    // The index is not checked here, so callers must keep it inside the table. Speeds in the table
    // are shares of maxSpeed: 0.4 with a maxSpeed of 10 is 4.
    const GearInfo& g = gearInfos[static_cast<size_t>(gear)];
    minGearSpeed = g.minSpeed * maxSpeed;
    maxGearSpeed = g.maxSpeed * maxSpeed;
    gearAcc = g.acceleration * acceleration;
    gearTime = gearPassTime;
    gearLoaded_ = true;
}

void RacingBody::GearBox() {
    int32_t count = static_cast<int32_t>(gearInfos.size());
    if (count == 0) {
        if (!emptyLogged_) Engine::Debug::Log(gameObject()->name() + ": no gear table, the gear box waits for a body");
        // The gear box runs every driving step, so the message is logged only once.
        emptyLogged_ = true;
        return;
    }
    float v = velocity.z;
    // At most one gear changes per call. Before the first load both limits are 0, so a standing
    // car takes this branch and loads a gear.
    if (v >= maxGearSpeed) {
        int32_t next = curGear + 1;
        if (next >= count) return;  // top gear
        curGear = std::max(next, 0);
        LoadGear(curGear);
        // The sound and the exhaust puff come halfway through the shift, 0.15 s into a pass time
        // of 0.3. Downshifts have neither.
        Invoke("LateGearEffect", [this] { LateGearEffect(); }, gearPassTime * 0.5f);
    } else if (v < minGearSpeed && curGear > 0) {
        curGear = std::min(curGear - 1, count - 1);
        LoadGear(curGear);
    }
}

void RacingBody::LateGearEffect() {
    if (effectsAudio) effectsAudio->GearSound();
    if (bodyRefs)
        if (auto* puff = bodyRefs->Exhaust(0)) puff->OneShot();
}

void RacingBody::Drive(float dt, const Engine::Vector3& current) {
    float vz = current.z;
    if (gas > 0) {
        if (gearTime > 0) {
            // Throttle cut while the shift lasts; the pause counts only steps with gas pressed.
            gas = 0;
            gearTime -= dt;
        } else {
            // Closes a share of the gap each step: from 5 towards 10 at accFinal 1.25 and dt 0.02
            // it adds 5 * 0.025, giving 5.125.
            velocity.z = vz + (speedFinal - vz) * Clamp01(dt * accFinal);
        }
        skidBrake = false;
    }
    if (brake > 0 && velocity.z - minSpeed > 1) {
        // This starts from vz again and so discards any gas applied above: the brake wins when
        // both are pressed.
        velocity.z = vz + (minSpeed - vz) * Clamp01(dt * breakForce);
        // Once set, the skid lasts below 2.5 as well, until gas is pressed or the braking ends.
        if (!skidBrake) skidBrake = velocity.z > 2.5f;
    } else if (gas == 0) {
        skidBrake = false;
        velocity.z = vz + (minSpeed - vz) * Clamp01(dt * 0.1f);
    }
    // A negative gas without the brake holds the speed as it was.
    if (effectsAudio) effectsAudio->BrakeSound(skidBrake);
    GearBox();
}

void RacingBody::Steer(float dt, const Engine::Vector3& current) {
    // Steering grows with forward speed: a third below about 0.8, 0.4 at 1, and full from 2.5 up.
    float factor = std::clamp(velocity.z * 20 / 50, 0.33f, 1.0f);
    velocity.x = current.x + (factor * dir * steerSpeed - current.x) * Clamp01(dt * 4);
}

void RacingBody::NOS() {
    // A full nos of 1 lifts a maxSpeed of 10 to 12.5 and the gear's acceleration by half.
    speedFinal = maxSpeed + maxSpeed * nos * 0.25f;
    accFinal = gearAcc + nos * gearAcc * 0.5f;
    bool on = nos > 0;
    if (bodyRefs)
        if (auto* flame = bodyRefs->Exhaust(1)) flame->Emission(on);
    if (effectsAudio) effectsAudio->NosSound(on);
}

void RacingBody::EngineSound() {
    // The smoothing factors apply per call, not per second, so the sound's response depends on the
    // physics step rate.
    pitchGas += (gas + nos * 0.25f - pitchGas) * 0.1f;
    float span = maxGearSpeed - minGearSpeed;
    // A gear whose two speeds meet (or cross) reads as the bottom of its range, never NaN.
    float ratio = span > 0 ? Clamp01((velocity.z - minGearSpeed) / span) : 0.0f;
    pitchEngine = 0.25f + 0.75f * ratio;
    float target, rate;
    if (gearTime > 0) {
        // During a shift the pitch sinks slowly towards a fifth of pitchEngine; afterwards the
        // faster rate brings it back up.
        target = pitchEngine * 0.2f;
        rate = 0.1f;
    } else {
        target = pitchEngine * 0.6f + pitchGas * 0.4f;
        rate = 0.5f;
    }
    pitchFinal += (target - pitchFinal) * rate;
    if (effectsAudio) effectsAudio->EnginePitch(pitchFinal);
}

void RacingBody::FixedUpdate() {
    float dt = MnTime::fixedDeltaTime;
    if (RaceHooks::ins().IsAction()) {
        // Starting from the body's real velocity lets a collision slow the car, instead of the
        // last command overriding it.
        Engine::Vector3 current = rigid ? rigid->velocity() : velocity;
        Drive(dt, current);
        Steer(dt, current);
        NOS();
        velocity.y = 0;
        if (rigid) rigid->SetVelocity(velocity);
    }
    EngineSound();
}

void RacingBody::OnGamePause(bool paused) {
    // A car that never drives (no round) stays off after the pause too.
    SetEnabled(!paused && RaceHooks::ins().RoundPresent());
    // Kinematic must be switched off before the velocity is restored below.
    if (rigid) rigid->SetIsKinematic(paused);
    if (!paused) {
        // A kinematic body forgets its velocity; the car drives on at the speed it was paused
        // at instead of starting again from rest.
        if (rigid) rigid->SetVelocity(velocity);
        return;
    }
    if (effectsAudio) {
        // With the component disabled no step updates these sounds, so they are silenced here.
        effectsAudio->EnginePitch(0);
        effectsAudio->BrakeSound(false);
        effectsAudio->SkidSound(false);
    }
}

} // namespace Game
