#pragma once
// The networked part of every player car. On the local car it feeds the inputs into the driving
// model each physics step; every car streams its driving state, so the other player's copy
// drives the same way; it carries the round's result call and two effect calls.
#include "engine/physics/Rigidbody.h"
#include "game/arena/PhotonView.h"

namespace Game {

class OnlineAvatar : public Engine::Component {
    ROADVEX_TYPE(OnlineAvatar)
public:
    bool isMine = false;
    int playerID = -1;
    Engine::Ref<PhotonView> photonView;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    float smoothDir = 0;

    void Awake() override;
    void Start() override;

    void Win(bool value);
    void rWin(const PhotonView::RemoteCall& call);
    void Horn();
    void rHorn(const PhotonView::RemoteCall& call);
    void SetSparkActive(int id);
    void SetSparkDective(int id);
    void rSpark(const PhotonView::RemoteCall& call);

private:
    bool FromOwner(const PhotonView::RemoteCall& call, const char* method) const;
};

} // namespace Game
