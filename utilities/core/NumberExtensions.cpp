#include "utilities/core/NumberExtensions.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"
#include "utilities/core/Log.h"

namespace Utilities {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

int FromWide(long double v) {
    if (std::isnan(v) || v >= 2147483647.5L || v < -2147483648.5L)
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    // Halves go to the even neighbour.
    long double r = std::nearbyint(v);
    return static_cast<int>(r);
}

int ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) throw std::invalid_argument("Input string was not in a correct format.");
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw std::invalid_argument("Input string was not in a correct format.");
        v = v * 10 + (c - '0');
        if (v > 2147483648LL) throw std::overflow_error("Value was either too large or too small for an Int32.");
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(v);
}

template <class T> bool Holds(const std::any& a) { return a.type() == typeid(T); }

std::optional<long double> AsNumber(const std::any& obj) {
    if (Holds<int>(obj)) return std::any_cast<int>(obj);
    if (Holds<long>(obj)) return std::any_cast<long>(obj);
    if (Holds<long long>(obj)) return std::any_cast<long long>(obj);
    if (Holds<short>(obj)) return std::any_cast<short>(obj);
    if (Holds<unsigned>(obj)) return std::any_cast<unsigned>(obj);
    if (Holds<unsigned long>(obj)) return std::any_cast<unsigned long>(obj);
    if (Holds<unsigned long long>(obj)) return std::any_cast<unsigned long long>(obj);
    if (Holds<std::uint8_t>(obj)) return std::any_cast<std::uint8_t>(obj);
    if (Holds<std::int8_t>(obj)) return std::any_cast<std::int8_t>(obj);
    if (Holds<float>(obj)) return std::any_cast<float>(obj);
    if (Holds<double>(obj)) return std::any_cast<double>(obj);
    return std::nullopt;
}

std::optional<std::string_view> AsText(const std::any& obj) {
    if (Holds<std::string>(obj)) return std::string_view(std::any_cast<const std::string&>(obj));
    if (Holds<const char*>(obj)) {
        const char* p = std::any_cast<const char*>(obj);
        return p ? std::string_view(p) : std::string_view();
    }
    if (Holds<std::string_view>(obj)) return std::any_cast<std::string_view>(obj);
    return std::nullopt;
}
} // namespace

std::string NumberExtensions::GetRandomNumber(int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += static_cast<char>('0' + Engine::Random::Range(0, 9));
    return out;
}

int NumberExtensions::ToInt(const std::any& obj) {
    try {
        if (!obj.has_value()) return 0;
        if (Holds<bool>(obj)) return std::any_cast<bool>(obj) ? 1 : 0;
        if (auto n = AsNumber(obj)) return FromWide(*n);
        if (auto t = AsText(obj)) return ParseInt(*t);
        throw std::invalid_argument(std::string("Unable to convert a value of type ") + obj.type().name() + " to an integer.");
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return 0;
    }
}

float NumberExtensions::ToFloat(const std::any& obj) {
    if (Holds<float>(obj)) return std::any_cast<float>(obj);
    Log::Error("Specified cast is not valid.");
    return 0.0f;
}

bool NumberExtensions::ToBool(const std::any& obj) {
    if (!obj.has_value()) return false;
    if (Holds<bool>(obj)) return std::any_cast<bool>(obj);
    if (auto n = AsNumber(obj)) return *n != 0;
    if (auto t = AsText(obj)) {
        std::string s(Trim(*t));
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "true") return true;
        if (s == "false") return false;
        throw std::invalid_argument("String was not recognized as a valid Boolean.");
    }
    throw std::invalid_argument("Unable to convert this value to a flag.");
}

int NumberExtensions::FloorTo(int value, int interval) {
    if (interval == 0) return 0;
    // 64-bit so the lowest value divided by -1 cannot trap.
    long long v = value, i = interval;
    return static_cast<int>(static_cast<std::uint32_t>(v / i * i));
}

} // namespace Utilities
