#pragma once
// Colours as "r, g, b, a" text with three decimals and a point, whatever the locale.
#include <string>

#include "engine/math/Color.h"

namespace Utilities {

class ColorExtensions {
public:
    static std::string ColorToString(const Engine::Color& color);
    // Empty text gives opaque black. Fewer than four pieces throws std::out_of_range; a piece
    // that is not a number throws std::invalid_argument. Pieces after the fourth are ignored.
    static Engine::Color StringToColor(const std::string& color);
};

} // namespace Utilities
