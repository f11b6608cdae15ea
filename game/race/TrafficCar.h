#pragma once
// A traffic car drives itself along its lane in single-player rounds: a random cruising speed,
// slowing behind whatever is ahead, an occasional change to a free neighbouring lane, headlight
// flashes on request and a random paint. It writes its velocity into its rigid body every step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

class ColliderCounter;

struct TrafficCarColor {
    Engine::Ref<Engine::MeshRenderer> mesh;
    int index = 0;
};

class TrafficCar : public Engine::Component {
    ROADVEX_TYPE(TrafficCar)
public:
    Engine::Ref<Engine::Rigidbody> rigid;
    float minSpeed = 35;
    float defSpeed = 45;
    float maxSpeed = 60;
    float steerSpeed = 1;
    int steerChance = 5;
    std::vector<Engine::Ref<ColliderCounter>> colAvoid;  // front, then one over each side lane
    Engine::Ref<Engine::GameObject> frontLight;
    Engine::Ref<Engine::GameObject> brakeLight;
    std::vector<Engine::Ref<Engine::GameObject>> signals;  // towards -x, towards +x
    Engine::Vector3 velocity;
    Engine::Vector3 localVelocity;
    bool isSteering = false;
    float targetX = 0;
    std::vector<TrafficCarColor> meshForColor;
    Engine::TaskHandle warningTask;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnPause();
    void SetColor();
    void SetWarning();
    void Steer();
    void Drive();

    // A sensor that is missing counts as blocked, so a half-built car never steers into a lane.
    int SensorCount(size_t i) const;

private:
    Engine::Routine LaneChanges();
    Engine::Routine Warning();
    int pauseListener_ = 0;
};

// Releases the traffic cars that pass it.
class CarDestroyer : public Engine::Component {
    ROADVEX_TYPE(CarDestroyer)
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// Oncoming cars that pass it flash their headlights.
class WarningTrigger : public Engine::Component {
    ROADVEX_TYPE(WarningTrigger)
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    static bool IsOncoming(float yaw);
};

class WheelSpinTraffic : public Engine::Component {
    ROADVEX_TYPE(WheelSpinTraffic)
public:
    Engine::Vector3 speed;
    void Awake() override;
    void Update() override;
};

} // namespace Game
