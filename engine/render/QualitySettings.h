#pragma once
// Quality levels by name and the one applied; a change notifies listeners (the renderer
// picks low- or high-quality shader variants from it). Each level has its own shadow settings.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Which of the lights' shadow types a level draws.
enum class ShadowQuality { Disable, HardOnly, All };

struct LevelShadows {
    ShadowQuality shadows = ShadowQuality::All;
    int resolution = 1024;  // texels along each side of the shadow map
    float distance = 64;    // from the camera, in the Showroom's units (RenderSettings::sceneScale)
};

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel() { return level_; }
    // Clamped to the named levels. `applyExpensiveChanges` also switches anti-aliasing.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int antiAliasing() { return antiAliasing_; }
    static int vSyncCount;
    // Levels below this draw with the low-quality shader variants.
    static int lowShaderBelow;
    static bool UseLowShaders() { return level_ < lowShaderBelow; }
    // The applied level's shadows; setting them changes that level's (resolution 16..4096,
    // distance not below 0).
    static const LevelShadows& shadows();
    static void SetShadows(LevelShadows shadows);
    static void Reset();

private:
    static inline int level_ = 2;
    static inline int antiAliasing_ = 0;
};

} // namespace Engine
