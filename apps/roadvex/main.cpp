// The game's entry point: options, engine start-up, the frame loop and a closing summary.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/GalleryPicker.h"
#include "game/core/SaveStartup.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::string galleryImage;
    std::string scene;
};

void PrintHelp() {
    std::puts(
        "Usage: roadvex [options]\n"
        "  --help             show this help\n"
        "  --headless         run without a window on the virtual clock\n"
        "  --frames N         stop after N frames\n"
        "  --scene NAME       start in another scene of the build list\n"
        "  --data-dir DIR     keep saves in DIR instead of $XDG_DATA_HOME/roadvex\n"
        "  --gallery-image F  the picture the phone-gallery picker hands over");
}

bool Parse(int argc, char** argv, Options& o, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "roadvex: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            PrintHelp();
            exitCode = 0;
            return false;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            if (!v) return exitCode = 2, false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (!end || *end || n < 0) {
                std::fprintf(stderr, "roadvex: --frames wants a whole number, got '%s'\n", v);
                return exitCode = 2, false;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return exitCode = 2, false;
            o.dataDir = v;
        } else if (a == "--gallery-image") {
            const char* v = value("--gallery-image");
            if (!v) return exitCode = 2, false;
            o.galleryImage = v;
        } else if (a == "--scene") {
            const char* v = value("--scene");
            if (!v) return exitCode = 2, false;
            o.scene = v;
        } else {
            std::fprintf(stderr, "roadvex: unknown option '%s' (see --help)\n", a.c_str());
            exitCode = 2;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    int exitCode = 0;
    if (!Parse(argc, argv, opt, exitCode)) return exitCode;

    if (!opt.dataDir.empty()) Engine::DataFolder::SetPath(opt.dataDir);
    if (!opt.galleryImage.empty()) Engine::GalleryPicker::SetImagePath(opt.galleryImage);

    Engine::RuntimeOptions ro;
    ro.clock = opt.headless ? Engine::ClockMode::Virtual : Engine::ClockMode::Real;
    Engine::Runtime::Reset(ro);
    Content::RegisterAll();

    bool ok = opt.scene.empty() ? Engine::SceneManager::LoadScene(Content::kStart) : Engine::SceneManager::LoadScene(opt.scene);
    if (!ok) {
        std::fprintf(stderr, "roadvex: cannot start scene '%s'\n", opt.scene.c_str());
        return 1;
    }
    Game::SaveStartup::Run();

    auto wallStart = std::chrono::steady_clock::now();
    int frames = Engine::Runtime::Run(opt.frames);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("roadvex: %d frames, %.2f s simulated, %.2f s wall\n", frames, Engine::Time::unscaledTime(), wall);
    Engine::Runtime::Reset();
    return 0;
}
