/*
 * Forwards each pointer notice to an event that listeners can subscribe to. The event system finds
 * the component through its PointerHandler base and asks HandledEvents which notices it wants;
 * that answer follows the current listeners, so adding one takes effect at the next lookup.
 */
#pragma once
// Scene-wired widget notices: hover, press, select, click, double click, drags and another object
// dragged over or out of this one, each with the pointer's screen position.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::UI {

class EventTrigger : public Component, public PointerHandler {
    ROADVEX_TYPE(EventTrigger)
public:
    Event<const PointerEventData&> onHover, onExit, onPress, onRelease, onClick, onDoubleClick, onBeginDrag, onDrag, onEndDrag, onDragOver, onDragOut;
    Event<> onSelect, onDeselect;

    unsigned HandledEvents() const override;
    void OnPointerEnter(const PointerEventData& e) override { onHover.Invoke(e); }
    void OnPointerExit(const PointerEventData& e) override { onExit.Invoke(e); }
    void OnPointerDown(const PointerEventData& e) override { onPress.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onRelease.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override {
        onClick.Invoke(e);
        // Exactly 2, so a fast triple click raises onDoubleClick once, on its second click.
        // onClick has already fired for that click, so a double click gives onClick twice and
        // onDoubleClick once.
        if (e.clickCount == 2) onDoubleClick.Invoke(e);
    }
    void OnSelect() override { onSelect.Invoke(); }
    void OnDeselect() override { onDeselect.Invoke(); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }
    void OnDragOver(const PointerEventData& e) override { onDragOver.Invoke(e); }
    void OnDragOut(const PointerEventData& e) override { onDragOut.Invoke(e); }
};

} // namespace Engine::UI
