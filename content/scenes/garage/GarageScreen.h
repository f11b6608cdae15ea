#pragma once
// The garage: the preview car on a stand, its two cameras, and the screen with the body, paint,
// wheel and upgrade sub-menus, the price display, Buy/Upgrade/Select, the gift label and the
// performance panel. The menu scene calls BuildGarage; "Garage" is a scene of its own for
// screenshots and tests.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace Game {
class MnGarage;
class MnUiGarage;
}

namespace Content {

struct GarageOptions {
    Engine::GameObject* canvas = nullptr;  // the menu's canvas; the garage makes one when none
    Engine::Vector3 carPosition{0, 0, 0};
    bool openGarage = false;  // show the garage screen at once (the test scene)
};

struct GarageHandles {
    Game::MnGarage* garage = nullptr;
    Game::MnUiGarage* ui = nullptr;
    Engine::GameObject* screen = nullptr;
};

// The 3D side for a scene that has none: the main camera on the preview car at the origin, a
// floor and a sun. Comes before BuildGarage, which takes the main camera as the menu camera.
void BuildGarageStage();
GarageHandles BuildGarage(const GarageOptions& options);
// The grid's item buttons, which the menu's garage and the scene alike instantiate.
void RegisterGaragePrefabs();
void RegisterGarageScene();

} // namespace Content
