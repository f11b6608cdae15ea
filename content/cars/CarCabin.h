#pragma once
// The cabin of a generated body: driver figure at the wheel, wiper arms, windscreen and sliding
// side windows, dirt, a digital mirror, a GPS set and the cockpit animator.
#include <memory>

#include "content/cars/CarModels.h"

namespace Engine {
class GameObject;
class Texture2D;
}

namespace Content::Cars {

void BuildCabin(Engine::GameObject& root, const BodyShape& shape);

// The wipers' flipbooks: 6 x 6 frames of the swept area over a stroke out and back; the start
// book shows the area opening, the loop book the wet trail following the arm.
std::shared_ptr<Engine::Texture2D> WiperFlipbook(bool loop);

} // namespace Content::Cars
