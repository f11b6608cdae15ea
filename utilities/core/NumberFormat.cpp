#include "utilities/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Utilities {

namespace {

std::string Group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Digits of |v| with `decimals` places, halves away from zero; answers {integer digits, fraction}.
std::pair<std::string, std::string> Digits(long double v, int decimals) {
    long double scaled = std::round(std::fabs(v) * std::pow(10.0L, decimals));
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.0Lf", scaled);
    std::string all = buf;
    if (static_cast<int>(all.size()) <= decimals) all.insert(0, decimals + 1 - all.size(), '0');
    return {all.substr(0, all.size() - decimals), all.substr(all.size() - decimals)};
}

int Precision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int p = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') throw std::invalid_argument("Format specifier was invalid.");
        p = p * 10 + (c - '0');
        if (p > 99) throw std::invalid_argument("Format specifier was invalid.");
    }
    return p;
}

bool IsStandard(std::string_view f) {
    if (f.empty()) return true;
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (char d : f.substr(1))
        if (d < '0' || d > '9') return false;
    return f.size() <= 3;
}

std::string Custom(long double value, std::string_view format) {
    // Negative section after an unquoted ';' (sign then comes from the section).
    std::string_view section = format;
    bool useNegSection = false;
    {
        char quote = 0;
        for (size_t i = 0; i < format.size(); ++i) {
            char c = format[i];
            if (quote) { if (c == quote) quote = 0; continue; }
            if (c == '\\') { ++i; continue; }
            if (c == '\'' || c == '"') { quote = c; continue; }
            if (c == ';') {
                if (value < 0 && i + 1 < format.size()) {
                    size_t end = format.find(';', i + 1);
                    section = format.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
                    useNegSection = true;
                } else {
                    section = format.substr(0, i);
                }
                break;
            }
        }
    }

    // Tokens: '0' and '#' are digit places, 'L' a literal text.
    struct Tok {
        char kind;
        std::string text;
    };
    std::vector<Tok> intToks, fracToks;
    int intZeros = 0, fracZeros = 0, fracPlaces = 0, intPlaces = 0;
    bool grouping = false, sawPoint = false, sawDigit = false;
    int scaleCommas = 0, pendingCommas = 0, percent = 0;
    auto literal = [&](std::string text) { (sawPoint ? fracToks : intToks).push_back({'L', std::move(text)}); };
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\' && i + 1 < section.size()) { literal(std::string(1, section[++i])); continue; }
        if (c == '\'' || c == '"') {
            size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos) end = section.size();
            literal(std::string(section.substr(i + 1, end - i - 1)));
            i = end;
            continue;
        }
        if (c == '0' || c == '#') {
            if (pendingCommas && !sawPoint) grouping = true;
            pendingCommas = 0;
            sawDigit = true;
            if (sawPoint) {
                ++fracPlaces;
                if (c == '0') fracZeros = fracPlaces;
                fracToks.push_back({c, {}});
            } else {
                ++intPlaces;
                if (c == '0' || intZeros > 0) ++intZeros;
                intToks.push_back({c, {}});
            }
            continue;
        }
        if (c == '.' && !sawPoint) {
            scaleCommas += pendingCommas;
            pendingCommas = 0;
            sawPoint = true;
            continue;
        }
        if (c == ',' && sawDigit && !sawPoint) { ++pendingCommas; continue; }
        if (c == '%') ++percent;
        literal(std::string(1, c));
    }
    scaleCommas += pendingCommas;

    long double v = value;
    for (int i = 0; i < scaleCommas; ++i) v /= 1000.0L;
    for (int i = 0; i < percent; ++i) v *= 100.0L;
    auto [digits, frac] = Digits(v, fracPlaces);
    while (static_cast<int>(frac.size()) > fracZeros && frac.back() == '0') frac.pop_back();
    size_t nz = digits.find_first_not_of('0');
    digits = nz == std::string::npos ? std::string() : digits.substr(nz);
    bool zero = digits.empty() && frac.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(digits.size()) < intZeros) digits.insert(0, intZeros - digits.size(), '0');

    std::string out;
    if (value < 0 && !zero && !useNegSection) out += '-';
    // Integer digits fill the places from the right; extra leading digits go at the first place.
    int extra = static_cast<int>(digits.size()) - intPlaces;
    int k = 0;
    for (auto& t : intToks) {
        if (t.kind == 'L') {
            out += t.text;
            continue;
        }
        if (grouping) {
            if (k++ == 0) out += Group(digits);
            continue;
        }
        if (k == 0 && extra > 0) out += digits.substr(0, static_cast<size_t>(extra));
        int at = extra + k++;
        if (at >= 0) out += digits[static_cast<size_t>(at)];
    }
    if (!frac.empty()) out += '.';
    int j = 0;
    for (auto& t : fracToks) {
        if (t.kind == 'L') out += t.text;
        else if (j < static_cast<int>(frac.size())) out += frac[static_cast<size_t>(j++)];
    }
    return out;
}

} // namespace

std::string NumberFormat::Shortest(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string NumberFormat::Shortest(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string NumberFormat::Format(long long value, std::string_view format) {
    if (!IsStandard(format)) return Custom(static_cast<long double>(value), format);
    if (format.empty()) return std::to_string(value);
    char kind = format[0];
    switch (kind) {
    case 'D': case 'd': {
        int p = Precision(format, 0);
        std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
        if (static_cast<int>(digits.size()) < p) digits.insert(0, p - digits.size(), '0');
        return (value < 0 ? "-" : "") + digits;
    }
    case 'X': case 'x': {
        int p = Precision(format, 0);
        char buf[32];
        std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(value));
        std::string s = buf;
        if (static_cast<int>(s.size()) < p) s.insert(0, p - s.size(), '0');
        return s;
    }
    case 'G': case 'g':
        if (format.size() == 1) return std::to_string(value);
        break;
    default: break;
    }
    return Format(static_cast<double>(value), format);
}

std::string NumberFormat::Format(double value, std::string_view format) {
    if (!IsStandard(format)) return Custom(value, format);
    if (format.empty()) return Shortest(value);
    char kind = format[0];
    switch (kind) {
    case 'F': case 'f': case 'N': case 'n': {
        int p = Precision(format, 2);
        auto [i, f] = Digits(value, p);
        if (kind == 'N' || kind == 'n') i = Group(i);
        bool zero = i.find_first_not_of("0,") == std::string::npos && f.find_first_not_of('0') == std::string::npos;
        return (value < 0 && !zero ? "-" : "") + i + (p > 0 ? "." + f : "");
    }
    case 'G': case 'g':
        if (format.size() == 1) return Shortest(value);
        {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*g", Precision(format, 15), value);
            return buf;
        }
    default:
        throw std::invalid_argument("Format specifier was invalid.");
    }
}

} // namespace Utilities
