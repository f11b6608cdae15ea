#pragma once
// Base of the pointer relays: the pointer notices for the object's collider as scene-wired lists.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

class MouseRelay : public Engine::Component {
public:
    Engine::Event<> onMouseUpAsButton, onMouseEnter, onMouseDown, onMouseDrag, onMouseUp, onMouseExit;

    void OnMouseUpAsButton() override { onMouseUpAsButton.Invoke(); }
    void OnMouseEnter() override { onMouseEnter.Invoke(); }
    void OnMouseDown() override { onMouseDown.Invoke(); }
    void OnMouseDrag() override { onMouseDrag.Invoke(); }
    void OnMouseUp() override { onMouseUp.Invoke(); }
    void OnMouseExit() override { onMouseExit.Invoke(); }
};

} // namespace Game
