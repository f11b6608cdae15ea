/*
 * Holds the installed text metrics, with a per-character estimate as the default, and counts and
 * cuts UTF-8 by code point. The UTF-8 helpers skip continuation bytes, so a multi-byte character
 * is never split.
 */
#include "engine/ui/FontMetrics.h"

#include <string>

namespace Engine::UI {

namespace {
std::shared_ptr<FontMetrics>& Installed() {
    static std::shared_ptr<FontMetrics> m = std::make_shared<FontMetrics>();
    return m;
}
unsigned& InstalledGeneration() {
    static unsigned g = 0;
    return g;
}
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

float FontMetrics::Measure(std::string_view utf8, float fontSize, FontStyle style) const {
    // Four characters at size 20 measure 4 * 11 = 44, or 4 * 12 = 48 in bold.
    float perChar = fontSize * (style == FontStyle::Bold || style == FontStyle::BoldItalic ? 0.6f : 0.55f);
    return static_cast<float>(Utf8Length(utf8)) * perChar;
}

const FontMetrics& FontMetrics::Current() { return *Installed(); }
void FontMetrics::Install(std::shared_ptr<FontMetrics> m) {
    // Null brings back the estimate, so Current always has an object to return. References taken
    // from Current earlier may not outlive this call.
    Installed() = m ? std::move(m) : std::make_shared<FontMetrics>();
    ++InstalledGeneration();
}
unsigned FontMetrics::Generation() { return InstalledGeneration(); }

int Utf8Length(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

void Utf8PopBack(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) --i;
    s.erase(i);
}

std::string Utf8Prefix(std::string_view s, int count) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            // Stops at the start of the character after the last one wanted, keeping that one's
            // trailing bytes.
            if (n == count) return std::string(s.substr(0, i));
            ++n;
        }
    }
    return std::string(s);
}

} // namespace Engine::UI
