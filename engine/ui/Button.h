#pragma once
// A clickable widget. onClick may be replaced or cleared at run time.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable {
    ROADVEX_TYPE(Button)
public:
    Event<> onClick;

    // Raises onClick when the button is active and interactable (key bindings press through here).
    bool Press();
    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(const PointerEventData&) override { Press(); }
};

} // namespace Engine::UI
