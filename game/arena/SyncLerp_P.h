#pragma once
// Remote copies chase the last pose their owner sent, at `lerpRatio` per second.
#include "engine/core/Component.h"
#include "game/arena/PhotonView.h"

namespace Game {

class SyncLerp_P : public Engine::Component, public ViewObserver {
    ROADVEX_TYPE(SyncLerp_P)
public:
    float lerpRatio = 10;
    Engine::Ref<PhotonView> photonView;

    void Awake() override;
    void Start() override;
};

} // namespace Game
