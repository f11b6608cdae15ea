#pragma once
// Runs the UI each frame: lays out every visible canvas (after LateUpdate), then builds one draw
// list of the canvases in sorting order followed by the immediate-mode overlay, and hands it to
// the presenter (by default the renderer's 2D layer). The last list is kept for inspection.
#include <functional>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Canvas;

class UISystem {
public:
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    // Visible root canvases, lowest sorting order first (ties in order of enabling).
    static std::vector<Canvas*> Canvases();

    static void LayoutAll();
    static void Layout(Canvas& canvas);
    static void Build(DrawList& out);
    static const DrawList& LastDrawList();

    using Presenter = std::function<void(const DrawList&)>;
    // None keeps the list to itself (benchmarks of the UI alone).
    static void SetPresenter(Presenter presenter);

    // Every graphic of a canvas in draw order, with where it lands and what the groups above allow.
    struct Visit {
        Graphic* graphic;
        DrawContext ctx;
        bool interactable;
        bool blocksRaycasts;
    };
    static void Walk(Canvas& canvas, const std::function<void(const Visit&)>& fn);

    // Screen y up (UI space) to y down (draw space) and back.
    static Rect ToDrawSpace(const Rect& uiRect);
    static Vector2 ToUISpace(Vector2 drawPoint);

    static void EnsureHooked();
};

} // namespace Engine::UI
