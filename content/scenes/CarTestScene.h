#pragma once
// Test scenes of the player's car, outside the game's build range: "CarTest" drives a scripted
// round and prints the driving model's figures; "CarDrive" is driven from the keyboard or the
// on-screen wheel and pedals.
#include <functional>

namespace Game {
class MnMainCam;
class RacingBody;
}

namespace Content {

void RegisterCarTestScenes();

// CarTest's road, sky, camera rig and car, for other test scenes of the car. The race hooks are
// filled with `isAction`; the test car's save is installed by UseCarTestSave once the asset
// manager is awake.
struct CarTestTrack {
    Game::MnMainCam* rig = nullptr;
    Game::RacingBody* car = nullptr;
};
CarTestTrack BuildCarTestTrack();
void FillCarTestHooks(Game::RacingBody* car, std::function<bool()> isAction);
void UseCarTestSave();

} // namespace Content
