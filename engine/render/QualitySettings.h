#pragma once
// Quality levels by name and the one applied; a change notifies listeners (the renderer
// picks low- or high-quality shader variants from it).
#include <functional>
#include <string>
#include <vector>

namespace Engine {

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
    static void Reset();

private:
    static inline int level_ = 2;
    static inline int antiAliasing_ = 0;
};

} // namespace Engine
