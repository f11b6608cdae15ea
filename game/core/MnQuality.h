#pragma once
// Rates the device once at start-up, derives the highest quality level it is trusted with,
// and applies quality levels; a level above the automatic one needs the player's consent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class MnQuality : public Utilities::SingletonDD<MnQuality> {
    ROADVEX_TYPE(MnQuality)
public:
    std::vector<float> defaultScores = {0, 0.6f, 1};
    std::vector<float> iosScores = {0, 0.35f, 0.5f};  // kept; no operation reads it
    int32_t shaderLevel = 0, vRam = 0, ram = 0, cpus = 0;
    int64_t pixelCount = 0;
    float shaderScore = 0, vRamScore = 0, ramScore = 0, cpuScore = 0, hardwareScore = 0, screenScore = 0, systemScore = 0;
    int32_t autoLevel = 0;
    int32_t curLevel = 0;
    Engine::Action<> OnQualityChange;
    Engine::Action<> OnQualityCancel;

    const std::vector<float>& scores() const { return defaultScores; }

    // Measure, score, pick the automatic level and log every value.
    void AutoQuality();
    // The scoring step alone, from the measured fields.
    void Score();
    // Picks `autoLevel` from `systemScore` and returns it.
    int32_t GetQualityLevel();
    // "Low" 0, "Medium" 1, "High" 2; any other name 0.
    static int32_t GetQualityLevel(const std::string& name);
    void SetQualityLevelNow(int32_t value);
    // Above `autoLevel` the player is asked first; without a popup the level is declined.
    void SetQualityLevel(int32_t value);

    void Awake() override;
};

} // namespace Game
