/*
 * Owns the single SDL window and its OpenGL context, and joins them to the frame loop: events are
 * pumped at frame begin and the picture is shown at frame end. Size changes run both ways, from
 * SDL events into Screen and from Screen's handler back to the window, with a flag that stops the
 * two from calling each other endlessly. Input events go to the current sink, while quitting,
 * pausing and resizing are dealt with here.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/GLRenderDevice.h"
#include "engine/window/Screen.h"

namespace Engine {

namespace {
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    bool vsync = true;
    WindowEventSink fallback;
    WindowEventSink* sink = nullptr;
    bool applyingSize = false;
    std::chrono::steady_clock::time_point lastPresent = std::chrono::steady_clock::now();
};
State& S() {
    static State s;
    return s;
}

void* LoadProc(const char* name) { return SDL_GL_GetProcAddress(name); }

void SyncScreenSize() {
    if (!S().window) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(S().window, &w, &h);
    // The drawable size is in pixels and can exceed the window size on a high-DPI display. The
    // window size is the fallback when no drawable size is reported.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(S().window, &w, &h);
    // SetResolution calls OnResolutionRequest, which returns at once while this is set, so
    // reporting the window's size does not resize the window again.
    S().applyingSize = true;
    Screen::SetResolution(w, h, (SDL_GetWindowFlags(S().window) & SDL_WINDOW_FULLSCREEN) != 0);
    S().applyingSize = false;
}

void OnResolutionRequest(int w, int h, bool fullScreen) {
    if (S().applyingSize || !S().window) return;
    SDL_SetWindowFullscreen(S().window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Desktop full screen takes the display's size, so the requested one is applied only in
    // windowed mode. The sync afterwards tells Screen what was really obtained.
    if (!fullScreen) SDL_SetWindowSize(S().window, w, h);
    SyncScreenSize();
}
} // namespace

bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wl && *wl);
}

bool Window::Open(const WindowOptions& o, std::string* error) {
    // Shared failure path. The reason, with SDL_GetError already read into it, is built before
    // Close makes further SDL calls that could replace the error text. Close then releases
    // whatever had been created so far.
    auto fail = [&](std::string why) {
        if (error) *error = why;
        Debug::LogError("Window: " + why);
        Close();
        return false;
    };
    if (S().window) Close();
    S().offscreen = o.offscreen;
    // SDL reads the driver hint while starting video, so it has to be set before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, o.offscreen ? "offscreen" : "");
    if (o.offscreen) SDL_SetHint("SDL_VIDEO_EGL_ALLOW_TRANSPARENCY", "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(std::string("no video: ") + SDL_GetError());
    // These attributes need to be in place before the window and the context are made, as they
    // take effect at creation.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable && !o.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullScreen && !o.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    S().window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!S().window) return fail(std::string("cannot create window: ") + SDL_GetError());
    S().context = SDL_GL_CreateContext(S().window);
    if (!S().context) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(S().window, S().context);
    QualitySettings::vSyncCount = o.vsync ? 1 : 0;
    SetVSync(o.vsync && !o.offscreen);
    auto device = GLRenderDevice::Create(&LoadProc);
    if (!device) return fail("the OpenGL renderer could not start");
    // Taken now because device is empty once it has been moved into Graphics.
    std::string name = device->name();
    Graphics::SetDevice(std::move(device));
    // A software rasteriser counts as a weak graphics device.
    SystemInfo::graphicsDeviceName = name;
    SystemInfo::softwareRenderer = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
    SystemInfo::graphicsShaderLevel = 35;
    SystemInfo::graphicsMemorySize = SystemInfo::softwareRenderer ? 256 : 1024;
    Screen::onResolutionRequest = OnResolutionRequest;
    SyncScreenSize();
    Install();
    Debug::Log("Window: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
               (o.offscreen ? " offscreen" : "") + ", " + name);
    return true;
}

// Copes with a half-finished Open, since each handle is checked and then nulled. The context goes
// before the window it was made for.
void Window::Close() {
    if (S().context) {
        // GPU objects go while their context is still current.
        Graphics::UseNullDevice();
        SDL_GL_DeleteContext(S().context);
        S().context = nullptr;
    }
    if (S().window) {
        SDL_DestroyWindow(S().window);
        S().window = nullptr;
    }
    Screen::onResolutionRequest = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::isOpen() { return S().window != nullptr; }
bool Window::offscreen() { return S().offscreen; }

void Window::Install() {
    Runtime::AddHook(HookPhase::FrameBegin, [] { PumpEvents(); }, -100);
    Runtime::AddHook(HookPhase::FrameEnd, [] { Present(); }, 1000);
}

void Window::SetEventSink(WindowEventSink* sink) { S().sink = sink; }
// Sinks are held by pointer without ownership, so the caller keeps its sink alive or passes null,
// which brings back the sink that ignores everything.
WindowEventSink* Window::eventSink() { return S().sink ? S().sink : &S().fallback; }

// The wish is recorded even without a context. Present compares it with the quality setting and
// calls this only on a difference.
void Window::SetVSync(bool on) {
    S().vsync = on;
    if (S().context) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::PumpEvents() {
    if (!S().window) return;
    WindowEventSink& sink = *eventSink();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) sink.OnFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sink.OnFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Runtime::SetApplicationPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) Runtime::SetApplicationPaused(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            sink.OnKey(SDL_GetKeyName(e.key.keysym.sym), down, e.key.repeat != 0);
            // Key repeats are left out, so holding Escape counts as one back press.
            if (down && !e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) sink.OnBack();
            break;
        }
        case SDL_TEXTINPUT:
            sink.OnText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL also turns touches into mouse events under this id; they are skipped because the
            // finger events below already report them.
            if (e.motion.which != SDL_TOUCH_MOUSEID) sink.OnPointerMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL numbers buttons from 1, the sink from 0, so the left button arrives as 0.
            if (e.button.which != SDL_TOUCH_MOUSEID)
                sink.OnPointerButton(e.button.button - 1, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                                     static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            sink.OnWheel(e.wheel.preciseX, e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            sink.OnTouch(static_cast<long long>(e.tfinger.fingerId),
                         e.type == SDL_FINGERDOWN ? 0 : e.type == SDL_FINGERMOTION ? 1 : 2, e.tfinger.x, e.tfinger.y);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            sink.OnControllerAxis(e.caxis.which, e.caxis.axis, e.caxis.value / 32767.0f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            sink.OnControllerButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            if (e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) sink.OnBack();
            break;
        default:
            break;
        }
    }
}

void Window::Present() {
    if (!S().window) return;
    // The quality settings own the vertical-sync switch once the game runs.
    bool wantVsync = QualitySettings::vSyncCount > 0 && !S().offscreen;
    if (wantVsync != S().vsync) SetVSync(wantVsync);
    if (!S().offscreen) SDL_GL_SwapWindow(S().window);
    // Hold the target frame rate on the real clock when vertical sync does not.
    int fps = Application::targetFrameRate();
    // At 60 fps a frame lasts about 16.7 ms, so work that took 10 ms is followed by about 6.7 ms
    // of sleep, while a late frame does not wait. A target of zero or less means no cap.
    if (fps > 0 && !S().vsync && Runtime::Options().clock == ClockMode::Real) {
        auto frame = std::chrono::duration<double>(1.0 / fps);
        auto next = S().lastPresent + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
        auto now = std::chrono::steady_clock::now();
        if (next > now) std::this_thread::sleep_until(next);
    }
    // Stamped after the sleep, so time lost in a slow frame is not made up by shortening later
    // ones.
    S().lastPresent = std::chrono::steady_clock::now();
}

} // namespace Engine
