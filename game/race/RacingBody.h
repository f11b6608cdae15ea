#pragma once
// The player car's driving model: an arcade velocity model without wheel physics. Each physics
// step of a running round it commands the rigid body's velocity from four inputs, runs an
// automatic gear box with a throttle cut after each shift, and derives the engine pitch.
// The road runs along world z: forward speed is velocity.z, sideways speed velocity.x.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/race/AssetBody.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class EffectsAudio;
class BodyRefs;

class RacingBody : public Engine::Component {
    ROADVEX_TYPE(RacingBody)
public:
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<EffectsAudio> effectsAudio;  // registers itself
    Engine::Ref<BodyRefs> bodyRefs;          // registers itself
    float minSpeed = 0;
    float maxSpeed = 10;
    float acceleration = 1.25f;
    float breakForce = 3;
    float steerSpeed = 2.5f;
    float gearPassTime = 0.3f;
    int32_t curGear = 1;
    std::vector<GearInfo> gearInfos;
    float pitchGas = 0;
    float pitchEngine = 0;
    float pitchFinal = 0;
    float gearTime = 0;
    float minGearSpeed = 0;
    float maxGearSpeed = 0;
    float gearAcc = 0;
    float speedFinal = 0;
    float accFinal = 0;
    float dir = 0;
    float gas = 0;
    float brake = 0;
    float nos = 0;
    Engine::Vector3 velocity;
    bool skidBrake = false;

    // The gear table of a newly mounted body. curGear is kept inside the table; when no gear
    // was loaded yet and the car already started, the start-up shift runs now.
    void SetGearInfos(std::vector<GearInfo> table);
    // Top speed, acceleration and steering become the editor values times these multipliers:
    // tuning again (a rebuild) gives the same values, never compounded ones.
    void Tune(float speedMul, float accMul, float steerMul);

    void GearBox();
    void LateGearEffect();
    void OnGamePause(bool paused);

    void Start() override;
    void FixedUpdate() override;

    // The physics step's parts, in the order the step runs them.
    void Drive(float dt, const Engine::Vector3& current);
    void Steer(float dt, const Engine::Vector3& current);
    void NOS();
    void EngineSound();

private:
    void LoadGear(int32_t gear);
    struct Editor {
        float maxSpeed, acceleration, steerSpeed;
    };
    std::optional<Editor> editor_;
    bool started_ = false;
    bool gearLoaded_ = false;
    bool emptyLogged_ = false;
};

} // namespace Game
