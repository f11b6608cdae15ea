#include "content/RaceLayers.h"

#include "engine/physics/Physics.h"

namespace Content {

void SetUpRaceLayers() { Engine::Physics::IgnoreLayerCollision(kLayerCar, kLayerRoad, true); }

} // namespace Content
