/*
 * Formats an amount in full or picks K, M or B by its size and lets Scaled do the rounding. The
 * sign is taken off first and put back in front, so negative amounts round like positive ones.
 */
#include "game/core/MoneyExtensions.h"

#include "utilities/core/NumberExtensions.h"
#include "utilities/core/StringExtensions.h"

namespace Game {

namespace {
// |value| / unit rounded to `decimals` places (halves away from zero), without trailing zeros.
std::string Scaled(int64_t magnitude, int64_t unit, int decimals) {
    int64_t step = unit;
    for (int i = 0; i < decimals; ++i) step /= 10;
    // Adding half a step rounds to nearest: 1,250,000 in millions with 2 decimals has step 10,000,
    // giving q = 125 and then "1.25".
    int64_t q = (magnitude + step / 2) / step;
    int64_t scale = unit / step;
    std::string whole = std::to_string(q / scale);
    std::string frac = std::to_string(q % scale);
    // Restores leading zeros: 1,050,000 leaves a remainder of 5, which must read "05" to give
    // "1.05".
    frac.insert(0, static_cast<size_t>(decimals) - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    return frac.empty() ? whole : whole + "." + frac;
}
} // namespace

std::string MoneyExtensions::MoneyToString(int32_t value, bool shortcut, bool addSeperator, int32_t floorTo) {
    if (!shortcut) {
        // Flooring and grouping apply to the full form alone; a floorTo of 0 or less turns
        // flooring off.
        if (floorTo > 0) value = Utilities::NumberExtensions::FloorTo(value, floorTo);
        return addSeperator ? Utilities::StringExtensions::AddSeparatorToInt(value, ".") : std::to_string(value);
    }
    int64_t v = value;
    // Negating the lowest 32-bit value would overflow in 32 bits.
    int64_t magnitude = v < 0 ? -v : v;
    std::string sign = v < 0 ? "-" : "";
    if (magnitude <= 999) return std::to_string(v);
    if (magnitude <= 999'999) return sign + Scaled(magnitude, 1'000, 1) + "K";
    if (magnitude <= 999'999'999) return sign + Scaled(magnitude, 1'000'000, 2) + "M";
    return sign + Scaled(magnitude, 1'000'000'000, 3) + "B";
}

} // namespace Game
