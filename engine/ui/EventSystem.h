#pragma once
// Pointer and key routing for the UI: hit-tests through the raycasters in sorting order (top
// first), tracks hover, press, selection and drags, and sends keys to key bindings and the
// selected object. Input arrives in screen pixels with y down, as windows report it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace Engine { class GameObject; }

namespace Engine::UI {

class GraphicRaycaster;
class KeyBinding;

class EventSystem {
public:
    static void AddRaycaster(GraphicRaycaster* r);
    static void RemoveRaycaster(GraphicRaycaster* r);
    static int RaycasterCount();

    // Topmost object under a point in screen pixels (y down), looking through `ignore` and below.
    static GameObject* RaycastAt(Vector2 screenPoint, const GameObject* ignore = nullptr);

    static void PointerMove(Vector2 screenPoint);
    static void PointerDown(Vector2 screenPoint);
    static void PointerUp(Vector2 screenPoint);
    static void KeyDown(KeyCode key);
    static void TextInput(const std::string& utf8);

    static GameObject* selected();
    static void SetSelected(GameObject* go);
    static GameObject* hovered();

    // The nearest component from `go` upwards that handles `events`.
    static PointerHandler* FindHandler(GameObject* go, unsigned events, GameObject** owner = nullptr);

    // Presses and releases at the centre of the object's rect (scripted clicks in tests and demos).
    // False when something else is on top there or the object is not hit-testable.
    static bool Click(GameObject* go);
    static bool ClickByName(const std::string& name);
    // Screen pixels (y down) of the centre of the object's rect.
    static Vector2 CenterOf(GameObject* go);

    static void AddKeyBinding(KeyBinding* k);
    static void RemoveKeyBinding(KeyBinding* k);

    // Seconds between two clicks for them to count as a double click.
    static inline float doubleClickTime = 0.3f;
    static inline float dragThreshold = 5.0f;

    static void Reset();
    // Once per frame: the pointer (mouse or first touch) and the UI keys from Input.
    static void PumpInput();
    static inline bool readInput = true;
};

} // namespace Engine::UI
