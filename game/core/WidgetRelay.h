#pragma once
// Turns the UI's notices to the widget on its object into scene-wired events. While any relay
// of the same kind is raising one, every notice is ignored (a click wired to click another relay
// goes nowhere). Hover, press, select, click, double click and drag over/out are also ignored
// while the widget's collider switch is off; drag start, drag and drag end are not.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "game/core/WidgetCollider.h"

namespace Game {

template <class Self>
class WidgetRelay : public Engine::Component, public Engine::UI::PointerHandler {
public:
    // The relay whose event is being raised, else none.
    static inline Self* current = nullptr;

    Engine::Event<> onHoverOver, onHoverOut, onPress, onRelease, onSelect, onDeselect, onClick, onDoubleClick;
    Engine::Event<> onDragStart, onDragEnd, onDragOver, onDragOut, onDrag;

    unsigned HandledEvents() const override {
        using namespace Engine::UI;
        // Only what is wired, so an unwired relay does not swallow a parent's notices.
        unsigned e = 0;
        if (!onHoverOver.Empty()) e |= kEnter;
        if (!onHoverOut.Empty()) e |= kExit;
        if (!onPress.Empty()) e |= kDown;
        if (!onRelease.Empty()) e |= kUp;
        if (!onSelect.Empty()) e |= kSelect;
        if (!onDeselect.Empty()) e |= kDeselect;
        if (!onClick.Empty() || !onDoubleClick.Empty()) e |= kClick;
        if (!onDragStart.Empty()) e |= kBeginDrag;
        if (!onDrag.Empty()) e |= kDrag;
        if (!onDragEnd.Empty()) e |= kEndDrag;
        if (!onDragOver.Empty()) e |= kDragOver;
        if (!onDragOut.Empty()) e |= kDragOut;
        return e;
    }

    void OnPointerEnter(const Engine::UI::PointerEventData&) override { Raise(onHoverOver, true); }
    void OnPointerExit(const Engine::UI::PointerEventData&) override { Raise(onHoverOut, true); }
    void OnPointerDown(const Engine::UI::PointerEventData&) override { Raise(onPress, true); }
    void OnPointerUp(const Engine::UI::PointerEventData&) override { Raise(onRelease, true); }
    void OnSelect() override { Raise(onSelect, true); }
    void OnDeselect() override { Raise(onDeselect, true); }
    void OnPointerClick(const Engine::UI::PointerEventData& e) override {
        Raise(onClick, true);
        if (e.clickCount == 2) Raise(onDoubleClick, true);
    }
    void OnBeginDrag(const Engine::UI::PointerEventData&) override { Raise(onDragStart, false); }
    void OnDrag(const Engine::UI::PointerEventData&) override { Raise(onDrag, false); }
    void OnEndDrag(const Engine::UI::PointerEventData&) override { Raise(onDragEnd, false); }
    void OnDragOver(const Engine::UI::PointerEventData&) override { Raise(onDragOver, true); }
    void OnDragOut(const Engine::UI::PointerEventData&) override { Raise(onDragOut, true); }

private:
    void Raise(Engine::Event<>& event, bool gated) {
        if (current) return;
        if (gated && !WidgetCollider::IsEnabled(gameObject())) return;
        // Cleared on the way out, also when a listener throws.
        struct Clear {
            ~Clear() { current = nullptr; }
        } clear;
        current = static_cast<Self*>(this);
        event.Invoke();
    }
};

} // namespace Game
