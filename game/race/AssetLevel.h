#pragma once
// A level of the catalogue: the race scene it plays in (base name and time of day) and its goals.
#include <string>

#include "game/core/AssetMainM.h"
#include "game/race/MissionInfo.h"

namespace Game {

class AssetLevel : public AssetMainM {
    ROADVEX_TYPE(AssetLevel)
public:
    std::string scene;    // also the picture of the level's button
    std::string dayTime;
    MissionInfo missionInfo;
};

} // namespace Game
