#pragma once
// What every race scene holds of the arena: the round manager on its spawner, the room and the
// client managers with their fixed views.
#include "engine/core/Transform.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/arena/MnRoom.h"

namespace Content {

struct ArenaOptions {
    Engine::Transform* parent = nullptr;
    // Where the circle of players sits, and its radius (players face its middle).
    Engine::Vector3 centre{};
    float radius = 0.0f;
};

struct ArenaObjects {
    Game::MnArena* arena = nullptr;
    Game::MnRoom* room = nullptr;
    Game::MnClient* client = nullptr;
};

ArenaObjects BuildArena(const ArenaOptions& options = {});

// The arena's parts of the car frame every player's car is made from: its view, the online
// avatar (whose driving state streams first) and the position smoothing. Added after the
// rigid body and the driving parts.
void AddAvatarParts(Engine::GameObject& car);

} // namespace Content
