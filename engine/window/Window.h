#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, or SDL's offscreen driver for
// screenshots without a display. It owns the event pump and hands events to a sink.
#include <string>

namespace Engine {

struct WindowOptions {
    std::string title = "Roadvex";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullScreen = false;
    bool vsync = true;
    // Render through SDL's offscreen driver: no display needed, frames are read back only.
    bool offscreen = false;
};

// What the event pump delivers. The input layer implements it; the defaults ignore everything.
class WindowEventSink {
public:
    virtual ~WindowEventSink() = default;
    // `key` is the key's name as SDL gives it ("A", "Left", "Space", "Escape").
    virtual void OnKey(const std::string& key, bool down, bool repeat) {}
    virtual void OnText(const std::string& utf8) {}
    // Pointer positions in pixels, origin top-left.
    virtual void OnPointerMove(float x, float y) {}
    virtual void OnPointerButton(int button, bool down, float x, float y) {}
    virtual void OnWheel(float dx, float dy) {}
    // Touch: normalised 0..1 positions; phase 0 began, 1 moved, 2 ended.
    virtual void OnTouch(long long finger, int phase, float x, float y) {}
    virtual void OnControllerAxis(int controller, int axis, float value) {}
    virtual void OnControllerButton(int controller, int button, bool down) {}
    // The phone's back key; a desktop maps Escape and the browser-back key to it.
    virtual void OnBack() {}
    virtual void OnFocus(bool focused) {}
};

class Window {
public:
    // True when a display can be opened (X or Wayland is set in the environment).
    static bool DisplayAvailable();
    // Opens the window, makes its context current and installs the OpenGL renderer.
    // False (and `error` set) when no window or no OpenGL 3.3 context can be had.
    static bool Open(const WindowOptions& options, std::string* error = nullptr);
    static void Close();
    static bool isOpen();
    static bool offscreen();
    // Adds the pump (frame begin) and present (frame end) passes to the frame loop; Open does
    // this, and it is needed again after a Runtime::Reset.
    static void Install();
    static void PumpEvents();
    static void Present();
    static void SetEventSink(WindowEventSink* sink);
    static WindowEventSink* eventSink();
    static void SetVSync(bool on);
};

} // namespace Engine
