#pragma once
// What the car reads of the round, arena, client and mission managers. Those managers fill
// their hooks when they come to life and clear them when they go (as MnTime's audio links);
// an empty hook means the manager is absent, and the car then acts as if it were.
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}

namespace Game {

class RaceHooks {
public:
    std::function<bool()> roundPresent;                // an MnRound is in the scene
    std::function<bool()> isAction;                    // MnArena.isAction: the round runs
    std::function<Engine::GameObject*()> myAvatar;     // MnArena.myAvatar: the own car, or none
    std::function<void()> clientCrash;                 // MnClient.ClientCrash: the round's crash rule
    std::function<bool(const Engine::GameObject& car)> isMine;  // the car is the local player's
    std::function<int()> playerCount;                  // players in the room
    std::function<bool()> ghostTime;                   // a continue's ghost time runs
    std::function<bool()> isPolice;                    // MnMission.ins.targetInfo.isPolice
    // The quality tuning of the front end: AutoQuality's tier tests and the shader swap of
    // ShaderQualityManager. They start wired to the live managers; without those the tier counts
    // as the highest and nothing is swapped (as with an empty hook).
    std::function<bool()> isLowDevice;
    std::function<bool()> isMediumDevice;
    std::function<void(const std::vector<Engine::MeshRenderer*>&)> optimizeShaders;
    // MnArena.OnRoundStarter, raised once per race after the synchronised start.
    Engine::Action<> onRoundStarter;

    RaceHooks();
    static RaceHooks& ins();

    // Readers with the absent manager's answer built in.
    bool RoundPresent() const { return roundPresent && roundPresent(); }
    bool IsAction() const { return isAction && isAction(); }
    Engine::GameObject* MyAvatar() const { return myAvatar ? myAvatar() : nullptr; }
    // Without an arena every car is the player's own.
    bool IsMine(const Engine::GameObject& car) const { return !isMine || isMine(car); }
    int PlayerCount() const { return playerCount ? playerCount() : 1; }
    bool GhostTime() const { return ghostTime && ghostTime(); }
    bool IsPolice() const { return isPolice && isPolice(); }
    bool IsLowDevice() const { return isLowDevice && isLowDevice(); }
    bool IsMediumDevice() const { return isMediumDevice && isMediumDevice(); }
    void OptimizeShaders(const std::vector<Engine::MeshRenderer*>& renderers) const {
        if (optimizeShaders) optimizeShaders(renderers);
    }
};

} // namespace Game
