#pragma once
// Numbers as text with the game's numeric format strings, always with "." as the decimal point
// and "," as the group separator, whatever the device's language.
//
// Standard formats: D[n] (integers), F[n], N[n], X[n] (integers), G or empty (shortest text).
// Custom formats: "0" digit, "#" optional digit, "." decimal point, "," grouping (between digit
// places) or dividing by 1000 (right before the point or the end), text before and after the
// digit places kept as it stands ("'" and "\"" quote, "\\" escapes). Halves round away from zero.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Utilities {

class NumberFormat {
public:
    // Throws std::invalid_argument for a format that does not apply (D or X of a fraction).
    static std::string Format(long long value, std::string_view format);
    static std::string Format(double value, std::string_view format);
    // The shortest text that reads back as the same value ("7.5", "0.1", "12").
    static std::string Shortest(double value);
    static std::string Shortest(float value);
};

} // namespace Utilities
