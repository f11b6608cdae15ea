#pragma once
// Keys, named axes, pointers and tilt, as of the current frame.
//
// Events arrive through the Feed functions: the window's event pump calls them during the
// frame-begin phase, a script (ScriptedInput) or a test between frames. An event fed between
// frames counts for the next frame, so "down this frame" is never lost.
//
// Named axes: "Horizontal" (A/D, arrows, left stick x, d-pad), "Vertical" (W/S, arrows, left
// stick up, right trigger), "Jump" (Space, pad A, left trigger), "Fire1" (Left Ctrl, mouse 0,
// pad X), "Fire2" (Left Alt, mouse 1, pad Y), "Fire3" (Left Shift, mouse 2, right shoulder),
// "Submit" (Return, Start), "Cancel" (Escape, pad B). Axes answer at once: no dead zone and no
// easing, the game smooths where it wants to.
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Unknown names answer 0 and are logged once.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    // Touches of this frame; with no real touches the left mouse button acts as finger 0.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static inline bool simulateMouseWithTouches = true;

    // Device acceleration in g. Without a sensor it is made from the right stick, else the
    // left stick, else the steering keys, lying face up: (x, y, -1).
    static Vector3 acceleration();
    // The phone's back key (Escape, or the pad's Back button).
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }

    static bool anyKey();
    static bool anyKeyDown();

    // Feeds, for the window's event pump and for scripts.
    static void FeedKey(KeyCode key, bool down);
    static void FeedMouseButton(int button, bool down);
    static void FeedMousePosition(Vector2 position);
    static void FeedTouch(int fingerId, Vector2 position, TouchPhase phase);
    static void FeedGamepadButton(GamepadButton button, bool down);
    static void FeedGamepadAxis(GamepadAxis axis, float value);
    static void FeedGamepadConnected(bool connected);
    static void FeedAcceleration(Vector3 value);
    static void ClearAcceleration();  // back to the derived desktop tilt

    // Releases everything at once (focus lost).
    static void ResetInputAxes();
};

} // namespace Engine
