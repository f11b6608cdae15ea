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
} // namespace

const std::vector<std::string>& QualitySettings::names() { return Names(); }

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) return;
    Names() = std::move(names);
    level_ = std::clamp(level_, 0, static_cast<int>(Names().size()) - 1);
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    level_ = std::clamp(index, 0, static_cast<int>(Names().size()) - 1);
    if (applyExpensiveChanges) antiAliasing_ = level_ >= 2 ? 4 : 0;
}

void QualitySettings::Reset() {
    Names() = {"Low", "Medium", "High"};
    level_ = 2;
    antiAliasing_ = 0;
    vSyncCount = 1;
    lowShaderBelow = 1;
}

} // namespace Engine
