#pragma once
// The notices a UI object can take from the event system. A component implements the interface
// and names the notices it handles; the event system looks for the nearest handler from the hit
// object upwards.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine { class GameObject; }

namespace Engine::UI {

struct PointerEventData {
    Vector2 position{0, 0};       // UI space, y up
    Vector2 pressPosition{0, 0};
    Vector2 delta{0, 0};
    int clickCount = 0;           // 2 on a double click
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
};

enum PointerEvents : unsigned {
    kEnter = 1, kExit = 2, kDown = 4, kUp = 8, kClick = 16, kSelect = 32, kDeselect = 64,
    kBeginDrag = 128, kDrag = 256, kEndDrag = 512, kKeys = 1024,
    // Sent to the object under a drag that is not the dragged one (`pointerDrag`).
    kDragOver = 2048, kDragOut = 4096,
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual unsigned HandledEvents() const = 0;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnDragOver(const PointerEventData&) {}
    virtual void OnDragOut(const PointerEventData&) {}
    // Keys and typed text reach the selected object; true when the key was used.
    virtual bool OnKey(KeyCode key) { return false; }
    virtual void OnTextInput(const std::string& utf8) {}
};

} // namespace Engine::UI
