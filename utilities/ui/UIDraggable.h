#pragma once
// Marks an on-screen control the player may move in the layout editor. While enabled (edit
// mode) a drag moves it inside its canvas, and a control pushed past an edge stays pinned to it.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::UI { class RectTransform; }

namespace Utilities::UI {

class UIDraggable : public Engine::Component, public Engine::UI::PointerHandler {
    ROADVEX_TYPE(UIDraggable)
public:
    // A GUID in its 36-character text form; content gives every control a fixed one.
    std::string id;
    Engine::Vector2 grabOffset{0, 0};
    Engine::Ref<Engine::UI::RectTransform> canvasRect;
    Engine::Ref<Engine::UI::RectTransform> rect;
    bool atLeft = false, atRight = false, atTop = false, atBottom = false;

    void Start() override;

    unsigned HandledEvents() const override {
        return Engine::UI::kBeginDrag | Engine::UI::kDrag | Engine::UI::kEndDrag;
    }
    void OnBeginDrag(const Engine::UI::PointerEventData& e) override;
    void OnDrag(const Engine::UI::PointerEventData& e) override;
    void OnEndDrag(const Engine::UI::PointerEventData&) override {}

    // Updates the edge flags from where the control is now and pins it to the edges it crossed.
    void KeepInside();

private:
    // The canvas and own rect, found on first need: a loaded layout is applied before the
    // control's own Start when edit mode starts off.
    bool Resolve();
    void UpdateEdgeFlags();
    Engine::Vector2 CanvasLocal(Engine::Vector2 screen) const;
};

} // namespace Utilities::UI
