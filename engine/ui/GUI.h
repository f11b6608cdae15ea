#pragma once
// The immediate-mode overlay: OnGUI handlers draw here every frame, in front of every canvas.
// Lower depth is nearer the viewer. Rects are screen pixels, y down.
#include <string>

#include "engine/ui/DrawList.h"

namespace Engine::UI {

class GUI {
public:
    static inline int depth = 0;
    static void DrawTexture(const Rect& rect, const TexturePtr& texture, Color tint = Color::white());
    static void DrawRect(const Rect& rect, Color color);
    static void Label(const Rect& rect, const std::string& text, float fontSize = 20, Color color = Color::white());

    // Frame plumbing for the UI system.
    static void BeginFrame();
    static void AppendTo(DrawList& list);
    static size_t PendingCount();
};

} // namespace Engine::UI
