#pragma once
// The game log lines of the race (shown in debug mode) and the player's chosen camera view.
#include <string>
#include <vector>

namespace Game::RaceLog {

void Log(const std::string& line);
// "Effect"/"Shake" on the message bus: the camera shake listens.
void Shake();
std::string SavedCam();
void StoreCam(const std::string& cam);
// The upgrade levels of the player's current car save (0 top speed, 1 acceleration, 2 steering).
std::vector<float> CurrentUpgrades();

} // namespace Game::RaceLog
