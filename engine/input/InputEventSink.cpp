/*
 * Turns window events into Input feeds: SDL key names become KeyCodes, pointer and touch positions
 * become bottom-left pixels, and controller numbers are checked against their enums before the
 * cast. One shared sink serves the window and keeps no key or pointer state itself; every result
 * lands in Input.
 */
#include "engine/input/InputEventSink.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/window/Screen.h"

namespace Engine {

namespace {

// SDL's key names for the keys the game knows.
const std::map<std::string, KeyCode>& KeyNames() {
    static const std::map<std::string, KeyCode> names = [] {
        std::map<std::string, KeyCode> m;
        // Counting up from the first enumerator relies on letters, digits and F keys standing
        // consecutively in KeyCode: i = 2 maps "C" to KeyCode::A + 2, which is C.
        for (int i = 0; i < 26; ++i) m[std::string(1, static_cast<char>('A' + i))] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
        for (int i = 0; i < 10; ++i) m[std::string(1, static_cast<char>('0' + i))] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
        for (int i = 0; i < 12; ++i) m["F" + std::to_string(i + 1)] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
        m["Space"] = KeyCode::Space;
        m["Return"] = KeyCode::Return;
        m["Escape"] = KeyCode::Escape;
        // Shares Escape's code, so Input::backKeyDown answers to both keys.
        m["AC Back"] = KeyCode::Escape;
        m["Backspace"] = KeyCode::Backspace;
        m["Tab"] = KeyCode::Tab;
        m["Left Shift"] = KeyCode::LeftShift;
        m["Right Shift"] = KeyCode::RightShift;
        m["Left Ctrl"] = KeyCode::LeftControl;
        m["Right Ctrl"] = KeyCode::RightControl;
        m["Left Alt"] = KeyCode::LeftAlt;
        m["Right Alt"] = KeyCode::RightAlt;
        m["Up"] = KeyCode::UpArrow;
        m["Down"] = KeyCode::DownArrow;
        m["Left"] = KeyCode::LeftArrow;
        m["Right"] = KeyCode::RightArrow;
        return m;
    }();
    return names;
}

// With a screen 720 high, a y of 100 from the top becomes 620 from the bottom.
Vector2 Flip(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

} // namespace

InputEventSink& InputEventSink::Instance() {
    static InputEventSink sink;
    return sink;
}

void InputEventSink::OnKey(const std::string& key, bool down, bool repeat) {
    if (repeat) return;
    auto it = KeyNames().find(key);
    if (it != KeyNames().end()) Input::FeedKey(it->second, down);
}

void InputEventSink::OnPointerMove(float x, float y) { Input::FeedMousePosition(Flip(x, y)); }

void InputEventSink::OnPointerButton(int button, bool down, float x, float y) {
    // The position goes first, so the button changes at the spot the event names.
    Input::FeedMousePosition(Flip(x, y));
    // SDL counts left, middle, right; the game counts left, right, middle.
    int b = button == 1 ? 2 : (button == 2 ? 1 : button);
    Input::FeedMouseButton(b, down);
}

// Touch coordinates arrive as fractions of the screen, hence the scaling. Any phase other than 0
// or 1 ends the touch.
void InputEventSink::OnTouch(long long finger, int phase, float x, float y) {
    Vector2 p{x * Screen::width(), (1.0f - y) * Screen::height()};
    TouchPhase tp = phase == 0 ? TouchPhase::Began : (phase == 1 ? TouchPhase::Moved : TouchPhase::Ended);
    // The mask keeps the low 31 bits, so the id fits a non-negative int.
    Input::FeedTouch(static_cast<int>(finger & 0x7fffffff), p, tp);
}

// The controller number is ignored: all pads feed the same state.
void InputEventSink::OnControllerAxis(int, int axis, float value) {
    if (axis >= 0 && axis < static_cast<int>(GamepadAxis::Count)) Input::FeedGamepadAxis(static_cast<GamepadAxis>(axis), value);
}

void InputEventSink::OnControllerButton(int, int button, bool down) {
    if (button >= 0 && button < static_cast<int>(GamepadButton::Count)) Input::FeedGamepadButton(static_cast<GamepadButton>(button), down);
}

void InputEventSink::OnFocus(bool focused) {
    if (!focused) Input::ResetInputAxes();
}

} // namespace Engine
