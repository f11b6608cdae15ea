/*
 * Forwards race lines to the engine log and holds the chosen camera view in memory, "Inner" until
 * another is stored.
 */
#include "game/race/RaceLog.h"

#include "engine/core/Log.h"

namespace Game::RaceLog {

namespace {
std::string& Cam() {
    static std::string cam = "Inner";
    return cam;
}
}

void Log(const std::string& line) { Engine::Debug::Log(line); }

void Shake() {}

std::string SavedCam() { return Cam(); }

void StoreCam(const std::string& cam) { Cam() = cam; }

} // namespace Game::RaceLog

namespace Game::RaceLog {
std::vector<float> CurrentUpgrades() { return {}; }
}
