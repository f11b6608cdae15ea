/*
 * Update moves a lane by speed times frame time; Reverse sets an absolute local yaw, so repeated
 * calls do not turn it back.
 */
#include "game/race/TrafficLane.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/MnTime.h"

namespace Game {

void TrafficLane::Update() { transform()->Translate(speed * MnTime::deltaTime); }

void TrafficLane::Reverse() { transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0)); }

} // namespace Game
