#pragma once
// A copy's local position and rotation, chasing its owner's.
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/arena/SyncLerp_P.h"

namespace Game {

class SyncT_P : public SyncLerp_P {
    ROADVEX_TYPE(SyncT_P)
public:
    Engine::Vector3 pos{};
    Engine::Quaternion rot = Engine::Quaternion::identity();

    // Starts from where it stands, so a copy does not run to the origin before its first update.
    void Awake() override;
    void Update() override { Lerp(Engine::Time::deltaTime()); }
    void Lerp(float dt);

    void WriteStream(Engine::Rooms::ViewStream& stream) override;
    bool ReadStream(Engine::Rooms::ViewStream& stream) override;
    void ApplyStream() override;
    size_t StreamBytes() const override { return StreamBytesOf<Engine::Vector3>() + StreamBytesOf<Engine::Quaternion>(); }

private:
    Engine::Vector3 receivedPos_{};
    Engine::Quaternion receivedRot_ = Engine::Quaternion::identity();
};

} // namespace Game
