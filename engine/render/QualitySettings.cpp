/*
 * Keeps the level names and their shadow settings in two parallel lists, both indexed by the
 * applied level. Changing the names resizes the shadow list and clamps the level again, which
 * keeps the unchecked indexing in the shadow accessors in range.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace Engine {

int QualitySettings::vSyncCount = 1;
int QualitySettings::lowShaderBelow = 1;

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> n = {"Low", "Medium", "High"};
    return n;
}

std::vector<LevelShadows> DefaultShadows() {
    return {{ShadowQuality::Disable, 512, 40}, {ShadowQuality::HardOnly, 1024, 48}, {ShadowQuality::All, 1024, 64}};
}

// One entry per named level.
std::vector<LevelShadows>& Shadows() {
    static std::vector<LevelShadows> s = DefaultShadows();
    return s;
}

void FitShadowsToNames() {
    auto& s = Shadows();
    // A level added later draws as the best one before it.
    LevelShadows last = s.empty() ? LevelShadows() : s.back();
    // From the three defaults, five names give entries 3 and 4 a copy of High's; two names drop
    // High's.
    s.resize(Names().size(), last);
}
} // namespace

const std::vector<std::string>& QualitySettings::names() { return Names(); }

void QualitySettings::SetNames(std::vector<std::string> names) {
    // The clamp below needs at least one level, as its upper bound would otherwise be -1.
    if (names.empty()) return;
    Names() = std::move(names);
    FitShadowsToNames();
    level_ = std::clamp(level_, 0, static_cast<int>(Names().size()) - 1);
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    level_ = std::clamp(index, 0, static_cast<int>(Names().size()) - 1);
    // Goes by index, not name: 4 from index 2 up, else 0.
    if (applyExpensiveChanges) antiAliasing_ = level_ >= 2 ? 4 : 0;
}

const LevelShadows& QualitySettings::shadows() { return Shadows()[size_t(level_)]; }

void QualitySettings::SetShadows(LevelShadows s) {
    s.resolution = std::clamp(s.resolution, 16, 4096);
    s.distance = std::max(0.0f, s.distance);
    Shadows()[size_t(level_)] = s;
}

void QualitySettings::Reset() {
    Names() = {"Low", "Medium", "High"};
    Shadows() = DefaultShadows();
    level_ = 2;
    antiAliasing_ = 0;
    vSyncCount = 1;
    lowShaderBelow = 1;
}

} // namespace Engine
