#pragma once
// The networked part of every player car. On the local car it feeds the inputs into the driving
// model each physics step; every car streams its driving state, so the other player's copy
// drives the same way; it carries the round's result call and two effect calls.
#include "engine/physics/Rigidbody.h"
#include "game/arena/PhotonView.h"

namespace Game {

class RacingBody;
class PlayerEffects;

class OnlineAvatar : public Engine::Component, public ViewObserver {
    ROADVEX_TYPE(OnlineAvatar)
public:
    // Past this a peer's velocity is not believed.
    static constexpr float kMaxSpeed = 1000.0f;

    bool isMine = false;
    int playerID = -1;
    Engine::Ref<PhotonView> photonView;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<RacingBody> racingBody;
    Engine::Ref<PlayerEffects> playerEffects;
    float smoothDir = 0;

    void Awake() override;
    void Start() override;
    // Enabled only on the local car, so only it feeds.
    void FixedUpdate() override { Feed(); }
    void OnDestroy() override;

    void Feed();

    void Win(bool value);
    void rWin(const PhotonView::RemoteCall& call);
    void Horn();
    void rHorn(const PhotonView::RemoteCall& call);
    void SetSparkActive(int id);
    void SetSparkDective(int id);
    void rSpark(const PhotonView::RemoteCall& call);

    // The driving state: dir, gas, brake, velocity, nos.
    void WriteStream(Engine::Rooms::ViewStream& stream) override;
    bool ReadStream(Engine::Rooms::ViewStream& stream) override;
    void ApplyStream() override;
    size_t StreamBytes() const override { return 4 * StreamBytesOf<float>() + StreamBytesOf<Engine::Vector3>(); }

private:
    bool FromOwner(const PhotonView::RemoteCall& call, const char* method) const;
    struct State {
        float dir = 0, gas = 0, brake = 0, nos = 0;
        Engine::Vector3 velocity{};
    } received_;
    bool ownsSave_ = false;
};

} // namespace Game
