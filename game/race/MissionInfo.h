#pragma once
// A race's goals: time limit, checkpoints with bonus time, near misses, police chase. Level
// records carry one; the live round keeps its own copy.
#include <cstdint>
#include <vector>

namespace Game {

struct Checkpoint {
    float distance = 0;   // along the road, world units from the world root
    float bonusTime = 0;  // seconds added to the countdown when passed
};

struct MissionInfo {
    int32_t missionBonus = 500;
    float missionTime = 0;  // 0: no limit
    int32_t overtakes = 0;
    bool isPolice = false;
    std::vector<Checkpoint> checkPoints;  // road order; the last one is the finish

    float finish() const { return checkPoints.empty() ? 0 : checkPoints.back().distance; }
};

} // namespace Game
