#pragma once
// Money as label text: in full with digit grouping, or shortened with K, M and B.
#include <cstdint>
#include <string>

namespace Game {

class MoneyExtensions {
public:
    // Shortened forms show at most one (K), two (M) or three (B) decimals, halves away from zero,
    // "." as the point and no grouping. Worked in 64-bit integers so every 32-bit amount is exact.
    static std::string MoneyToString(int32_t value, bool shortcut, bool addSeperator, int32_t floorTo);
};

} // namespace Game
