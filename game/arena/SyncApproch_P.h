#pragma once
// Keeps a remote copy close to its owner between stream updates by spreading each correction
// over `approachTime`. Runs only on copies in a room; the owner only writes.
#include "engine/core/Component.h"
#include "game/arena/PhotonView.h"

namespace Game {

class SyncApproch_P : public Engine::Component, public ViewObserver {
    ROADVEX_TYPE(SyncApproch_P)
public:
    float approachTime = 1;
    float timeLeft = 0;
    float deltaTime = 0.05f;  // the send interval
    Engine::Ref<PhotonView> photonView;

    void Awake() override;
    void Start() override;

    // Part of the correction for one step of `dt`; the whole of it when approachTime ≤ 0.
    float StepFraction(float dt) const;

protected:
    // True when the component should move its copy at all.
    static bool RunsOnCopy(const PhotonView* view);
};

} // namespace Game
