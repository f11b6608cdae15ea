#pragma once
// Hands the UI's draw list to the renderer's 2D layer, and measures text with its TrueType font.
#include <memory>

#include "engine/ui/DrawList.h"
#include "engine/ui/FontMetrics.h"

namespace Engine::UI {

class SpriteBatchPresenter {
public:
    static void Present(const DrawList& list);
    // Layout then measures with the same font the text is drawn with.
    static void InstallFontMetrics();
};

class TrueTypeMetrics : public FontMetrics {
public:
    float Measure(std::string_view utf8, float fontSize, FontStyle style) const override;
    float LineHeight(float fontSize) const override;
};

} // namespace Engine::UI
