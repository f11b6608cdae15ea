#pragma once
// Every race is a mission: the level's goal record (time limit, checkpoints with bonus time,
// near misses, police chase), judged while the round runs and declared through the local car.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/AssetMainM.h"
#include "utilities/core/Singleton.h"

namespace Game {

class OnlineAvatar;
class AudioSourceX;

struct Checkpoint {
    float distance = 0;
    float bonusTime = 0;
};

struct MissionInfo {
    int missionBonus = 500;
    float missionTime = 0;
    int overtakes = 0;
    bool isPolice = false;
    std::vector<Checkpoint> checkPoints;
    float finish() const { return checkPoints.empty() ? 0.0f : checkPoints.back().distance; }
};

class AssetLevel : public AssetMainM {
    ROADVEX_TYPE(AssetLevel)
public:
    std::string scene;
    std::string dayTime;
    MissionInfo missionInfo;
};

class MnMission : public Utilities::Singleton<MnMission> {
    ROADVEX_TYPE(MnMission)
public:
    MissionInfo currentInfo;
    MissionInfo targetInfo;
    float totalScore = 0;
    float totalDistance = 0;
    float curSpeed = 0;
    float topSpeed = 0;
    int remainingLife = 1;
    Engine::Ref<AssetLevel> assetLevel;
    float timeLeft = 0;
    float timer = 0;
    int curCheckpoint = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void CheckpointTrigged();
    void LevelCompleted();
    void NeadMissed();
    bool CheckMissionSucceed() const;
    void SetCheckPoints();

    // The level a mode plays: the career's current level, or the arena's or endless' own.
    static AssetLevel* LevelFor(const std::string& mode);
};

// Sensor on the player's car for "Checkpoint" colliders.
class CheckpointTrigger : public Engine::Component {
    ROADVEX_TYPE(CheckpointTrigger)
public:
    Engine::Ref<OnlineAvatar> onlineAvatar;
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

// The near-miss hub on the player's car; its volumes report traffic passing close.
class NearColliders : public Engine::Component {
    ROADVEX_TYPE(NearColliders)
public:
    Engine::Ref<AudioSourceX> audiosource;
    Engine::Ref<OnlineAvatar> onlineAvatar;
    void Start() override;
    void Miss();
};

class MissCollider : public Engine::Component {
    ROADVEX_TYPE(MissCollider)
public:
    Engine::Ref<NearColliders> nearColliders;
    void OnTriggerExit(Engine::Collider& other) override;
};

// The blinking state after a continue: the car's traffic contact is off and its body blinks.
class GhostEffect : public Engine::Component {
    ROADVEX_TYPE(GhostEffect)
public:
    float toggleTime = 1;
    std::vector<Engine::Ref<Engine::GameObject>> toggleObjects;
    std::vector<Engine::Ref<Engine::GameObject>> objects;

    void SetGhostTime(float seconds);
    void SetVisible(bool value);
    void SetVisible() { SetVisible(true); }
    void SetUnvisible() { SetVisible(false); }
    void Toggle();
    bool IsGhost() const { return ghost_; }

private:
    Engine::Routine Blink();
    Engine::TaskHandle blink_;
    bool ghost_ = false;
};

} // namespace Game
