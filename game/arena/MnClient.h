#pragma once
// The local player's side of the room: announces its car to everyone when the room locks, and
// applies the single-player crash rule.
#include "game/arena/PhotonView.h"
#include "utilities/core/Singleton.h"

#include <functional>

namespace Game {

class MnClient : public Utilities::Singleton<MnClient> {
    ROADVEX_TYPE(MnClient)
public:
    Engine::Ref<PhotonView> photonView;

    // What the crash rule reads of the race, filled by the race's managers when they come to
    // life; an empty link means that manager is absent.
    struct RaceLinks {
        std::function<bool()> resultScreen;            // MnUiScore is in the scene
        std::function<int()> remainingLife;            // MnMission.remainingLife
        std::function<void(int)> setRemainingLife;
        std::function<void()> setContinueWindow;       // MnUiScore.SetContinueWindow
    };
    static inline RaceLinks race;

    // Views and handlers are set here: offline, the lock runs inside MnArena's start.
    void Awake() override;
    void OnDestroy() override;

    void SpawnMyAvatar();
    void rSpawnMyAvatar(const PhotonView::RemoteCall& call);
    void DestroyAvatar(int ID);
    void ClientCrash();

private:
    int lockListener_ = 0;
};

} // namespace Game
