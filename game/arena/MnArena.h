#pragma once
// The race scene's round manager, in every mode: joins the room when the scene starts, spawns a
// car per player at its slot with a fixed view id, counts the start down, and ends the round
// once with a winner flag.
#include "engine/core/Event.h"
#include "game/arena/MultiSpawner.h"
#include "utilities/core/Singleton.h"

#include <vector>

namespace Game {

class OnlineAvatar;

class MnArena : public Utilities::Singleton<MnArena> {
    ROADVEX_TYPE(MnArena)
public:
    float startTime = 5;
    bool isAction = false;
    bool isStarted = false;
    bool isFinished = false;
    bool isPaused = false;
    bool isWinner = false;
    Engine::Ref<MultiSpawner> spawner;
    Engine::Ref<OnlineAvatar> myAvatar;
    // By actor number; slot 0 stays empty. Sized at the lock.
    std::vector<Engine::Ref<OnlineAvatar>> onlineAvatars;
    // Actor numbers as this client saw the last round of the run end, the winner first (read
    // after the run, when no manager answers any more).
    static inline std::vector<int> finishOrder;
    Engine::Action<> OnRoundStarter;
    Engine::Action<int> OnSpawnAvatar;
    Engine::Action<> OnSpawnMyAvatar;
    Engine::Action<float> OnStartCounterUpdate;
    Engine::TaskHandle startCounter;
    Engine::Action<> OnRoundStarted;
    Engine::Action<bool> OnRoundEnded;
    Engine::Action<> OnLeaveArena;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void RoundStarter();
    void GetPlayers();
    void SpawnAvatar(int playerID);
    void MyAvatar();
    void RoundStarted();
    void RoundEnded(bool winner);
    void LeaveArena();

    // The avatar of `actor`, when the table has one.
    OnlineAvatar* AvatarOf(int actor) const;
    bool HasSlot(int actor) const { return actor >= 1 && actor < static_cast<int>(onlineAvatars.size()); }
    // The car of a player who left disappears.
    void DestroyAvatar(int actor);

private:
    Engine::Routine StartCounter();
};

} // namespace Game
