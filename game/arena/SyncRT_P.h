#pragma once
// A copy's rigid-body position, eased towards where its owner says it is. Positions travel
// relative to the world root, so a shift of the world does not read as movement.
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/SyncApproch_P.h"

namespace Game {

class SyncRT_P : public SyncApproch_P {
    ROADVEX_TYPE(SyncRT_P)
public:
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Vector3 deltaPos{};

    void Awake() override;
    void Update() override { Approach(Engine::Time::deltaTime()); }
    void Approach(float dt);

    void WriteStream(Engine::Rooms::ViewStream& stream) override;
    bool ReadStream(Engine::Rooms::ViewStream& stream) override;
    void ApplyStream() override;
    size_t StreamBytes() const override { return StreamBytesOf<Engine::Vector3>(); }

private:
    Engine::Vector3 received_{};
};

} // namespace Game
