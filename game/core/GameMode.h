#pragma once
// The race the player has chosen. The race scene to load is `scene` followed by `dayTime`.
#include <string>

namespace Game {

struct GameMode {
    std::string mode;     // "Career", "Arena" or "Endless"
    std::string scene;    // base name of the race scene
    std::string dayTime;  // time-of-day suffix of the race scene

    std::string SceneName() const { return scene + dayTime; }
};

} // namespace Game
