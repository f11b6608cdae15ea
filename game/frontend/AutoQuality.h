#pragma once
// Sorts the device into one of five quality tiers from a hardware score, keeps the current tier
// (the player's override stored under "xQuality" when it differs from the automatic one) and sets
// the target frame rate for it. Scene objects ask it the tier tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "utilities/core/Singleton.h"

namespace Game {

enum class Quality { Low = 0, Medium = 1, High = 2, Ultra = 3, Fantastic = 4 };

struct ScoreQuality {
    float scoreIOS = 0;  // carried; every platform compares against scoreDefault
    float scoreDefault = 0;
};

struct InfoQuality {
    std::string name;
    ScoreQuality scoreQuality;
};

class AutoQuality : public Utilities::Singleton<AutoQuality> {
    ROADVEX_TYPE(AutoQuality)
public:
    static constexpr int kTierCount = 5;

    int LowFrameRate = 30;
    int HighFrameRate = 60;
    int UltraFrameRate = 60;
    int PCFrameRate = 999;
    int CPU = 4;
    int VRAM = 1024;
    int RAM = 2048;
    int Shader = 30;
    int Pixel = 1250000;
    bool isDebug = true;
    float scoreSystem = 0;
    int valueAuto = -1;
    int valueCurrent = -1;
    bool applyExpensive = false;
    bool lowDeviceMessageShowed = false;
    int maxQualityForPcs = 5;
    std::vector<InfoQuality> infoQuality;
    std::string key = "xQuality";

    // Raised after every change of the current tier.
    static inline Engine::Action<> onRefresh;

    void Awake() override;
    void Init();
    void ScoreSystem();
    void ValueAuto();
    void ShowLogs() const;
    void OnChange(int value);
    void SetValue(int value);
    void SetValue(const std::string& value);
    int GetValue(const std::string& value) const;
    void GetValuePref();
    void SetValuePref();
    void SetTargetFPS();

    bool IsLowDevice() const;
    bool IsMediumDevice() const;
    bool IsHighDevice() const;
    bool IsUltraDevice() const;
    bool IsFantasticDevice() const;
    static bool IsTest(int value);
    int GetCurrentValue() const;

    float scoreCPU() const { return scoreCPU_; }
    float scorePixel() const { return scorePixel_; }

private:
    // The stored override, or -1 when none (or a bad one, which is dropped).
    int StoredOverride();

    float scoreCPU_ = 0, scoreVRAM_ = 0, scoreRAM_ = 0, scoreShader_ = 0, scorePixel_ = 0, scoreHardware_ = 0;
};

} // namespace Game
