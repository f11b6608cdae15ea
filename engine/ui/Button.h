#pragma once
// A clickable widget. onClick may be replaced or cleared at run time.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable {
    ROADVEX_TYPE(Button)
public:
    Event<> onClick;
    // Held (true) and let go (false), by a pointer or by the "OnPress" message.
    Event<bool> onPress;

    // Raises onClick when the button is active and interactable (key bindings press through here).
    bool Press();
    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(const PointerEventData&) override { Press(); }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    // Answers the messages "OnPress" (a bool) and "OnClick" as a pointer would, so an axis
    // binding can press it.
    void Awake() override;
};

} // namespace Engine::UI
