#pragma once
// The race scene's round manager: marks the scene as a race, hands the scene to the menu so
// the round can be started, keeps the cars ranked by distance and holds a police mission's car.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "utilities/core/Singleton.h"

namespace Game {

class OnlineAvatar;

class MnRound : public Utilities::Singleton<MnRound> {
    ROADVEX_TYPE(MnRound)
public:
    std::vector<Engine::Ref<OnlineAvatar>> onlineAvatarsDistance;  // leader first
    Engine::Ref<Engine::Transform> policeCar;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void UpdateList();
    // First and last of the ranking, skipping cars that no longer exist; none while empty.
    OnlineAvatar* First() const;
    OnlineAvatar* Last() const;

private:
    int playersListener_ = 0, roundListener_ = 0;
};

// Keeps its own x and y and takes the z of the leading car, every physics step in action.
class FollowFirst : public Engine::Component {
    ROADVEX_TYPE(FollowFirst)
public:
    Engine::Vector3 pos;
    void Awake() override;
    void FixedUpdate() override;
};

// The same with the last car.
class FollowLast : public Engine::Component {
    ROADVEX_TYPE(FollowLast)
public:
    Engine::Vector3 pos;
    void Awake() override;
    void FixedUpdate() override;
};

class FollowPosition : public Engine::Component {
    ROADVEX_TYPE(FollowPosition)
public:
    Engine::Ref<Engine::Transform> target;
    void Update() override;
};

// A place in the ranking, for scene bindings.
class FollowElement : public Engine::Component {
    ROADVEX_TYPE(FollowElement)
public:
    int followOrder = 0;
};

} // namespace Game
