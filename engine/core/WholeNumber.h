#pragma once
// Whole numbers from outside text, such as the command line: digits only, all of them, and in
// range. "", "12x", "+3", "-0" and values past the range are refused rather than read as
// something else.
#include <cctype>
#include <charconv>
#include <string_view>

namespace Engine {

inline bool ParseWholeNumber(std::string_view text, long long min, long long max, long long& out) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < min || n > max) return false;
    out = n;
    return true;
}

} // namespace Engine
