/*
 * Turns a colour into comma-separated text and back, using to_chars and from_chars so that the C
 * locale has no say in the decimal point. Parsing splits the text first, then trims and converts
 * the first four pieces.
 */
#include "utilities/core/ColorExtensions.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace Utilities {


std::string ColorExtensions::ColorToString(const Engine::Color& c) {
    auto f = [](float v) {
        char buf[64];
        // The largest float has 39 digits before the point, so sign, point and three decimals fit
        // in 64 characters.
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
        return std::string(buf, res.ptr);
    };
    return f(c.r) + ", " + f(c.g) + ", " + f(c.b) + ", " + f(c.a);
}

Engine::Color ColorExtensions::StringToColor(const std::string& text) {
    if (text.empty()) return {0, 0, 0, 1};
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (pieces.size() < 4) throw std::out_of_range("StringToColor: fewer than four components in '" + text + "'");
    float v[4];
    for (int i = 0; i < 4; ++i) {
        const std::string& p = pieces[i];
        size_t b = p.find_first_not_of(" \t"), e = p.find_last_not_of(" \t");
        if (b == std::string::npos) throw std::invalid_argument("StringToColor: empty component in '" + text + "'");
        const char* first = p.data() + b;
        const char* last = p.data() + e + 1;
        // from_chars does not accept a leading plus sign, so it is stepped over here.
        if (*first == '+') ++first;
        auto res = std::from_chars(first, last, v[i]);
        // The end pointer must reach the last character, otherwise "0.5x" would pass as 0.5.
        if (res.ec != std::errc() || res.ptr != last) throw std::invalid_argument("StringToColor: '" + p + "' is not a number");
    }
    return {v[0], v[1], v[2], v[3]};
}

} // namespace Utilities
