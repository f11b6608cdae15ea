#pragma once
// Text measurement for layout. The renderer installs its TrueType metrics; until then (and in
// headless tests) a fixed-advance estimate keeps layout deterministic.
#include <memory>
#include <string_view>

#include "engine/ui/DrawList.h"

namespace Engine::UI {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Measure(std::string_view utf8, float fontSize, FontStyle style) const;
    virtual float LineHeight(float fontSize) const { return fontSize * 1.2f; }

    static const FontMetrics& Current();
    static void Install(std::shared_ptr<FontMetrics> metrics);
    // Bumped by every Install, so text laid out with older metrics knows to lay out again.
    static unsigned Generation();
};

// Code points in a UTF-8 text (malformed bytes count as one each).
int Utf8Length(std::string_view s);
// Drops the last code point.
void Utf8PopBack(std::string& s);
// The first `count` code points.
std::string Utf8Prefix(std::string_view s, int count);

} // namespace Engine::UI
