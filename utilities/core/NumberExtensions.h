#pragma once
// Tolerant number conversions and small number helpers.
#include <any>
#include <string>

namespace Utilities {

class NumberExtensions {
public:
    // Digits 0 to 8 drawn from the shared random engine (9 never occurs).
    static std::string GetRandomNumber(int length);
    // Numbers round half to even, texts parse as whole decimals, flags give 1 or 0, nothing gives 0.
    // Any failure is written to the library's log and answers 0.
    static int ToInt(const std::any& obj);
    // Only a held float converts; anything else is logged and answers 0.
    static float ToFloat(const std::any& obj);
    // Throws std::invalid_argument for a text other than true/false or a value without a conversion.
    static bool ToBool(const std::any& obj);
    static bool IntToBool(int obj) { return obj != 0; }
    static int BoolToInt(bool obj) { return obj ? 1 : 0; }
    static double ToRadians(double val) { return val * 0.017453292519943295; }
    // Truncates toward zero to a multiple of interval; 0 for an interval of 0.
    static int FloorTo(int value, int interval);
};

} // namespace Utilities
