#pragma once
// The system language to a three-letter country code (ISO 3166-1 alpha-3), which preselects the
// player's flag on the first run. "000" is the neutral flag.
#include <string>
#include <utility>
#include <vector>

namespace Game {

class Regions {
public:
    // Language names as the engine reports them ("English", "ChineseSimplified", ...).
    static const std::vector<std::pair<std::string, std::string>>& regionCodeISO3();
    // The code for a language, or the one of "Unknown" ("000") for a language not in the table.
    static std::string ToRegionCodeISO3(const std::string& language);
};

} // namespace Game
