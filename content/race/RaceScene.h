#pragma once
// The highway race scenes ("HighwayDay", "HighwayNight"), their road pieces, traffic cars,
// police car and checkpoint triggers, and the start of a race straight from the command line.
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace Content {

void RegisterRaceScenes();

// What `--scene` with a race scene starts: the lasting managers as the first scene makes them,
// then the race as the menu loads it.
struct RaceBoot {
    std::string scene;
    std::string mode = "Career";
    int level = -1;  // -1 keeps the saved career level
    std::optional<Engine::Json> levels;  // a level table in place of the shipped one (tests)
};
// True when `scene` is one of the race scenes; the run then starts through the boot scene.
bool IsRaceScene(const std::string& scene);
void StartRace(const RaceBoot& boot);

} // namespace Content
