#pragma once
// A copy's rigid-body velocities, eased towards its owner's. The owner tracks its acceleration
// every physics step so what it sends is a send interval ahead.
#include "engine/physics/Rigidbody.h"
#include "game/arena/SyncApproch_P.h"

namespace Game {

class SyncRV_P : public SyncApproch_P {
    ROADVEX_TYPE(SyncRV_P)
public:
    // Past this a peer's velocity is not believed.
    static constexpr float kMaxSpeed = 1000.0f;

    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Vector3 deltaVel{}, deltaAngVel{}, lastVel{}, lastAngVel{};

    void Awake() override;
    // The owner stays enabled for this step only to track its acceleration.
    void Start() override;
    void FixedUpdate() override;
    void Approach(float dt);
    void DeltaVelocity(float dt);

    void WriteStream(Engine::Rooms::ViewStream& stream) override;
    bool ReadStream(Engine::Rooms::ViewStream& stream) override;
    void ApplyStream() override;
    size_t StreamBytes() const override { return 2 * StreamBytesOf<Engine::Vector3>(); }

private:
    bool owner_ = false;
    Engine::Vector3 receivedVel_{}, receivedAngVel_{};
};

} // namespace Game
