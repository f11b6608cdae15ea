#pragma once
// A car body: its gear table and performance factors. A mounted copy tunes the driving model
// of the car it sits on when it comes to life.
#include <string>
#include <vector>

#include "game/race/AssetBaseM.h"

namespace Game {

class RacingBody;

struct PerfInfo {
    std::string name;
    float value = 0;  // added to 1
};

// Speeds are fractions of the car's top speed, acceleration a factor of its acceleration.
struct GearInfo {
    float minSpeed = 0;
    float maxSpeed = 0;
    float acceleration = 0;
};

class AssetBody : public AssetBaseM {
    ROADVEX_TYPE(AssetBody)
public:
    static constexpr int kPerfCount = 3;  // 0 top speed, 1 acceleration, 2 steering

    int32_t giftLevel = -1;
    std::vector<PerfInfo> perfInfos;
    std::vector<GearInfo> gearInfos;

    // Tunes the driving model among the parents. Returns it, or none on a display car.
    RacingBody* Set();
    void Awake() override { Set(); }

    // The three multipliers, factor + 1 + upgrade × 0.1; a missing entry reads as 0.
    std::vector<float> Multipliers(const std::vector<float>& upgrades) const;
};

} // namespace Game
