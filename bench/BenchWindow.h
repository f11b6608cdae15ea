#pragma once
// A fresh runtime drawing into a 1280x720 offscreen window, as the frame benchmarks measure it.
// On llvmpipe the figures want LP_NUM_THREADS=8 (set here when the caller has not).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"

inline bool OpenBenchWindow(benchmark::State& state) {
    setenv("LP_NUM_THREADS", "8", 0);
    Engine::Runtime::Reset();
    Engine::WindowOptions o;
    o.offscreen = true;
    o.width = 1280;
    o.height = 720;
    std::string error;
    if (!Engine::Window::Open(o, &error)) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return false;
    }
    Engine::Graphics::Install();
    return true;
}
