#pragma once
// Connects the window's event pump to the input state: install it with
// Window::SetEventSink(&InputEventSink::Instance()) once the window is open.
// Pointer positions reach the game in pixels with the origin bottom-left.
#include <functional>
#include <string>

#include "engine/window/Window.h"

namespace Engine {

class InputEventSink : public WindowEventSink {
public:
    static InputEventSink& Instance();

    void OnKey(const std::string& key, bool down, bool repeat) override;
    void OnPointerMove(float x, float y) override;
    void OnPointerButton(int button, bool down, float x, float y) override;
    void OnTouch(long long finger, int phase, float x, float y) override;
    void OnControllerAxis(int controller, int axis, float value) override;
    void OnControllerButton(int controller, int button, bool down) override;
    void OnFocus(bool focused) override;
    // Typed text goes to whoever listens (the UI's event system).
    void OnText(const std::string& utf8) override { if (textHandler) textHandler(utf8); }
    static inline std::function<void(const std::string&)> textHandler;
};

} // namespace Engine
