// The game's entry point: options, engine start-up, the frame loop and a closing summary.
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "content/race/LevelTables.h"
#include "content/race/RaceScene.h"
#include "engine/core/Random.h"
#include "content/scenes/ShowroomScene.h"
#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/WholeNumber.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputEventSink.h"
#include "engine/input/InputScript.h"
#include "utilities/core/DeviceOrientationManager.h"
#include "engine/core/CalendarClock.h"
#include "engine/io/DataFolder.h"
#include "engine/net/WebClient.h"
#include "engine/io/GalleryPicker.h"
#include "game/arena/CarTrace.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnPhoton.h"

namespace {

// Holds what Parse read, for main to apply in its own order. An empty string or an empty optional
// means the option was not given.
struct Options {
    bool headless = false;
    // -1 means no limit was given. Zero cannot serve for that, because "--frames 0" is accepted
    // and asks for a run without any steps.
    int frames = -1;
    std::string dataDir;
    std::string galleryImage;
    std::optional<Engine::DateTime> date;
    std::string scene;
    std::string screenshot;
    std::string input;
    bool realtime = false;
    std::string roomsServer;
    std::string roomsLink;
    std::string traceCars;
    // Kept apart from the number because 0 is a valid seed: "--seed 0" must still seed the engine,
    // while leaving the option out must not.
    bool hasSeed = false;
    uint32_t seed = 0;
    std::string mode = "Career";
    int level = -1;
    bool autoplay = false;
    std::string caBundle;
};

void PrintHelp() {
    std::puts(
        "Usage: roadvex [options]\n"
        "  --help             show this help\n"
        "  --headless         run without a window on the virtual clock; with nothing to end the run\n"
        "                     (no --frames) it is paced to real time, otherwise it runs as fast as it can\n"
        "  --frames N         stop after N frames (0 to 2147483647)\n"
        "  --scene NAME       start in another scene: a race scene, or one of the scenes to look\n"
        "                     at and test with (Showroom, CarTest, CabinTest, WeatherTour, ...)\n"
        "  --screenshot FILE  render offscreen (no display needed) and write the last frame as PNG\n"
        "  --data-dir DIR     keep saves in DIR instead of $XDG_DATA_HOME/roadvex\n"
        "  --gallery-image F  the picture the phone-gallery picker hands over\n"
        "  --input FILE       play taps, keys and drags from FILE: lines 'T click NAME', 'T key KEY',\n"
        "                     'T drag NAME DX DY' (T in seconds, DX DY in pixels, y up), 'T type TEXT'\n"
        "  --date DATE        the calendar date the game starts on (ISO 8601, e.g. 2026-05-01T09:00:00Z);\n"
        "                     the daily bonus and wait times count from it\n"
        "  --realtime         pace the virtual clock to wall time, also with --frames (so a headless\n"
        "                     arena run does not outrun the rooms server)\n"
        "  --seed S           seed the shared random engine (0 to 4294967295): one seed, one race\n"
        "  --mode MODE        the race mode a race scene starts in: Career (default), Endless or\n"
        "                     Arena (two players through the rooms server; prints the finish order)\n"
        "  --level N          the career level (an index of the level table) a race scene plays\n"
        "  --autoplay         a bot drives the race to its result, prints one 'race: ...' line and\n"
        "                     quits (exit 1 when the round does not start or end in time)\n"
        "  --rooms-server HOST:PORT  the rooms server to play the arena on\n"
        "  --rooms-link LATENCY_MS,JITTER_MS,LOSS  simulate a bad network to the rooms server\n"
        "                     once connected (LOSS a chance from 0 to 1)\n"
        "  --trace-cars FILE  write every player car's place 10 times a second: wall time, actor, x y z\n"
        "  --ca-bundle FILE   also trust the CA in FILE (PEM) for web requests, such as the local\n"
        "                     account server's; certificate checks stay on\n"
        "  --showroom HOUR,VARIATION  the hour (0 to 24) and weather (Clear, Cloudy, Drizzle, Storm,\n"
        "                     Flurries, Blizzard, Mist or Dust) of the Showroom and the race scenes");
}

// The option text is only a label for the message, so callers can name one part of a value, such
// as "--rooms-link jitter". Both bounds are inclusive.
bool ParseNumber(const char* option, const char* text, long long min, long long max, long long& out) {
    if (Engine::ParseWholeNumber(text, min, max, out)) return true;
    std::fprintf(stderr, "roadvex: %s wants a whole number from %lld to %lld, got '%s'\n", option, min, max, text);
    return false;
}

// Returns false when the program should end, with exitCode 0 after --help and 2 after a bad
// option. Arguments are handled from left to right and the first error stops the loop, so a later
// --help is not reached. When a stored option is repeated, the last value wins.
bool Parse(int argc, char** argv, Options& o, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Returns null after printing the message, so each caller has to check before it uses the
        // text. On success it advances i through the captured reference, which keeps the loop from
        // reading the value as the next option.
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
            // The comma operator sets exitCode first and then returns false. The same form is used
            // for the other failures in this function.
            if (!v) return exitCode = 2, false;
            long long n = 0;
            // INT_MAX as the upper bound is what makes the cast to int below exact.
            if (!ParseNumber("--frames", v, 0, INT_MAX, n)) return exitCode = 2, false;
            o.frames = static_cast<int>(n);
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return exitCode = 2, false;
            o.dataDir = v;
        } else if (a == "--gallery-image") {
            const char* v = value("--gallery-image");
            if (!v) return exitCode = 2, false;
            o.galleryImage = v;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return exitCode = 2, false;
            o.screenshot = v;
        } else if (a == "--input") {
            const char* v = value("--input");
            if (!v) return exitCode = 2, false;
            o.input = v;
        } else if (a == "--date") {
            const char* v = value("--date");
            if (!v) return exitCode = 2, false;
            o.date = Engine::DateTime::FromIso8601(v);
            if (!o.date) {
                std::fprintf(stderr, "roadvex: --date needs an ISO 8601 date, such as 2026-05-01T09:00:00Z\n");
                return exitCode = 2, false;
            }
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--rooms-server" || a == "--rooms-link" || a == "--trace-cars") {
            // These three share a branch because their text is stored unchecked. ApplyRoomsOptions
            // later takes the two rooms values apart, and main passes the trace path to
            // CarTrace::Start.
            const char* v = value(a.c_str());
            if (!v) return exitCode = 2, false;
            (a == "--rooms-server" ? o.roomsServer : a == "--rooms-link" ? o.roomsLink : o.traceCars) = v;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return exitCode = 2, false;
            long long n = 0;
            if (!ParseNumber("--seed", v, 0, UINT32_MAX, n)) return exitCode = 2, false;
            o.hasSeed = true;
            o.seed = static_cast<uint32_t>(n);
        } else if (a == "--mode") {
            const char* v = value("--mode");
            if (!v) return exitCode = 2, false;
            o.mode = v;
            if (o.mode != "Career" && o.mode != "Endless" && o.mode != "Arena") {
                std::fprintf(stderr, "roadvex: --mode wants Career, Endless or Arena, got '%s'\n", v);
                return exitCode = 2, false;
            }
        } else if (a == "--level") {
            const char* v = value("--level");
            if (!v) return exitCode = 2, false;
            long long n = 0;
            // This is only a first bound. Main compares the number with the real size of the level
            // table before a race starts.
            if (!ParseNumber("--level", v, 0, 255, n)) return exitCode = 2, false;
            o.level = static_cast<int>(n);
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--ca-bundle") {
            const char* v = value("--ca-bundle");
            if (!v) return exitCode = 2, false;
            o.caBundle = v;
        } else if (a == "--showroom") {
            const char* v = value("--showroom");
            if (!v) return exitCode = 2, false;
            // Unlike the other options, this one is applied at once and leaves nothing in Options.
            // A rejected value ends the run with code 2.
            if (!Content::SetShowroomLook(v)) return exitCode = 2, false;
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

// "HOST:PORT" and "LATENCY_MS,JITTER_MS,LOSS" for the arena's rooms link.
bool ApplyRoomsOptions(const Options& o) {
    // The results go into this static member rather than being returned, so main has to call this
    // function before the arena connects.
    auto& rooms = Game::MnPhoton::overrides;
    if (!o.roomsServer.empty()) {
        // Splitting at the last colon lets the host contain colons itself. "localhost:27960" has
        // its colon at index 9, so the host is the first 9 characters and the port text starts at
        // index 10. The test for a missing colon must stay ahead of the pointer arithmetic, which
        // relies on a real index.
        auto colon = o.roomsServer.rfind(':');
        long long port = 0;
        if (colon == std::string::npos || colon == 0 ||
            !ParseNumber("--rooms-server port", o.roomsServer.c_str() + colon + 1, 1, 65535, port)) {
            std::fprintf(stderr, "roadvex: --rooms-server wants HOST:PORT, got '%s'\n", o.roomsServer.c_str());
            return false;
        }
        rooms.serverAddress = o.roomsServer.substr(0, colon);
        rooms.port = static_cast<uint16_t>(port);
    }
    if (!o.roomsLink.empty()) {
        std::string parts[3];
        size_t start = 0;
        for (int k = 0; k < 3; ++k) {
            size_t comma = o.roomsLink.find(',', start);
            // The first two parts must be followed by a comma and the third must not. "50,20,0.1"
            // passes; "50,20" fails at k = 1 because no comma is left, and "50,20,0.1,9" fails at
            // k = 2 because one still is.
            if ((k < 2) == (comma == std::string::npos)) {
                std::fprintf(stderr, "roadvex: --rooms-link wants LATENCY_MS,JITTER_MS,LOSS, got '%s'\n", o.roomsLink.c_str());
                return false;
            }
            parts[k] = o.roomsLink.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // On the last pass comma is npos and this sum wraps to 0, which does no harm because
            // the loop ends there.
            start = comma + 1;
        }
        long long latency = 0, jitter = 0;
        if (!ParseNumber("--rooms-link latency", parts[0].c_str(), 0, 10000, latency) ||
            !ParseNumber("--rooms-link jitter", parts[1].c_str(), 0, 10000, jitter))
            return false;
        char* end = nullptr;
        double loss = std::strtod(parts[2].c_str(), &end);
        // An empty part needs its own test, since strtod leaves end at the terminator and returns
        // 0 for it. A non-zero *end catches trailing text such as "0.1x". Writing the range test
        // as a negation also rejects NaN, which fails every ordered comparison.
        if (parts[2].empty() || *end || !(loss >= 0 && loss <= 1)) {
            std::fprintf(stderr, "roadvex: --rooms-link wants a loss from 0 to 1, got '%s'\n", parts[2].c_str());
            return false;
        }
        // The link is built separately and assigned once all three parts have passed, so a bad
        // value leaves the override's link as it was.
        Engine::Rooms::LinkConditions link;
        link.latencyMs = static_cast<int>(latency);
        link.jitterMs = static_cast<int>(jitter);
        link.loss = loss;
        rooms.link = link;
    }
    return true;
}

// A run that nothing ends is there to be watched: one frame per frame interval of wall time
// instead of one core at full speed for ever.
int RunPacedToRealTime(int limit = -1) {
    using Clock = std::chrono::steady_clock;
    // The interval is converted once, from fractional seconds to whole ticks of the steady clock,
    // so that the deadlines below add up in the clock's own unit.
    auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Engine::Runtime::Options().frameInterval));
    auto next = Clock::now();
    int frames = 0;
    // The limit is tested before Step, so a limit of 0 steps nothing and a negative one never
    // stops the loop. A Step that returns false ends the run and is not counted.
    while ((limit < 0 || frames < limit) && Engine::Runtime::Step()) {
        ++frames;
        // The deadline moves on from the previous deadline, not from now, so small delays are made
        // up. With a 20 ms interval, a 30 ms frame is followed at once by the next; if that takes
        // 5 ms, the loop is at 35 ms and sleeps until 40.
        next += interval;
        auto now = Clock::now();
        // After a long stall, start counting again instead of racing to catch up.
        if (now > next + std::chrono::seconds(1)) next = now;
        std::this_thread::sleep_until(next);
    }
    return frames;
}

} // namespace

// The order of the steps matters: options are checked and stored first, then the runtime is reset
// and configured, then scenes are registered, checked and started. Code 2 stands for a bad command
// line or script, and 1 for something that failed to start, load or save. A run that gets through
// returns the bot's verdict or 0.
int main(int argc, char** argv) {
    Options opt;
    int exitCode = 0;
    if (!Parse(argc, argv, opt, exitCode)) return exitCode;

    // A bad script stops the run before anything starts, pointing at the line.
    std::vector<Engine::InputScript::Line> script;
    if (!opt.input.empty()) {
        std::string error;
        if (!Engine::InputScript::Load(opt.input, script, error)) {
            std::fprintf(stderr, "roadvex: %s\n", error.c_str());
            return 2;
        }
    }

    // Has to come before the check below, which would otherwise look at the default folder instead
    // of the chosen one.
    if (!opt.dataDir.empty()) Engine::DataFolder::SetPath(opt.dataDir);
    // Saves that would silently fail are worse than not starting.
    if (auto problem = Engine::DataFolder::Problem()) {
        std::fprintf(stderr, "roadvex: cannot keep saves in %s: %s\n", Engine::DataFolder::Path().c_str(), problem->c_str());
        return 1;
    }
    if (!opt.galleryImage.empty()) Engine::GalleryPicker::SetImagePath(opt.galleryImage);
    if (!opt.caBundle.empty()) {
        // Only the presence of a regular file is tested here; its contents are not looked at.
        if (!std::filesystem::is_regular_file(opt.caBundle)) {
            std::fprintf(stderr, "roadvex: --ca-bundle: no file %s\n", opt.caBundle.c_str());
            return 2;
        }
        Engine::Net::WebClient::Main().SetCaBundle(opt.caBundle);
    }

    // A screenshot renders offscreen on the virtual clock, so the same run gives the same frame.
    bool offscreen = !opt.screenshot.empty();
    // --screenshot takes precedence over opening a window, with or without --headless. The display
    // is queried only when a window is wanted, so the message below appears only for a player who
    // expected one.
    bool windowed = !offscreen && !opt.headless && Engine::Window::DisplayAvailable();
    if (!offscreen && !opt.headless && !windowed)
        std::fprintf(stderr, "roadvex: no display found, running headless\n");
    Engine::RuntimeOptions ro;
    // Only a windowed run follows the real clock. The start date, the rooms overrides and the car
    // trace are all set after this reset, on the fresh runtime.
    ro.clock = windowed ? Engine::ClockMode::Real : Engine::ClockMode::Virtual;
    Engine::Runtime::Reset(ro);
    if (opt.date) Engine::CalendarClock::SetStartDate(opt.date);
    if (!ApplyRoomsOptions(opt)) return 2;
    if (!opt.traceCars.empty() && !Game::CarTrace::Start(opt.traceCars)) return 1;
    Engine::Graphics::Install();
    if (offscreen || windowed) {
        Engine::WindowOptions wo;
        wo.offscreen = offscreen;
        std::string error;
        // Failing to open is fatal for a screenshot, which would have nothing to draw into. An
        // ordinary run carries on headless instead: the clock is switched to virtual and windowed
        // is cleared, so the input, frame rate, sound and pacing choices below all treat it as
        // headless.
        if (!Engine::Window::Open(wo, &error)) {
            if (offscreen) {
                std::fprintf(stderr, "roadvex: cannot render offscreen: %s\n", error.c_str());
                return 1;
            }
            std::fprintf(stderr, "roadvex: cannot open a window (%s), running headless\n", error.c_str());
            Engine::Runtime::SetClock(Engine::ClockMode::Virtual);
            windowed = false;
        }
    }
    // Keys, pointer and pad reach the input state; windowed play gets real sound.
    if (windowed) Engine::Window::SetEventSink(&Engine::InputEventSink::Instance());
    // Windowed play is paced at 60 frames a second until the application manager says otherwise.
    if (windowed && Engine::Application::targetFrameRate() <= 0) Engine::Application::SetTargetFrameRate(60);
    // Reads windowed after the fallback above, so a run whose window did not open gets the null
    // backend too.
    Engine::AudioSystem::Open(windowed ? Engine::AudioBackend::Sdl : Engine::AudioBackend::Null);
    // A player's game holds only its own scenes; the ones to look at and test with come with --scene.
    Content::RegisterGame();
    // Must run before the build list lookup below, or a development scene named with --scene would
    // not be found there.
    if (!opt.scene.empty()) Content::RegisterDevScenes();
    // Every scene's labels read the table, the first scene's included.
    if (!Engine::Localization::LoadDefault()) std::fprintf(stderr, "roadvex: the localisation table did not load; texts show their keys\n");

    // Before anything loads, so the whole run draws from the seeded engine.
    if (opt.hasSeed) Engine::Random::InitState(opt.seed);
    // Valid levels run from 0 to one less than the count, so with 30 levels 29 passes and 30 is
    // refused. The default of -1 skips the check.
    if (opt.level >= 0 && opt.level >= Content::CareerLevelCount()) {
        std::fprintf(stderr, "roadvex: --level %d is not in the level table (%d levels)\n", opt.level, Content::CareerLevelCount());
        return 2;
    }
    // Catches an unknown name as a command line error with code 2, before the bot is installed or
    // a load is attempted.
    if (!opt.scene.empty() && Engine::SceneManager::BuildIndexOf(opt.scene) < 0) {
        std::fprintf(stderr, "roadvex: cannot start scene '%s': not in the build list\n", opt.scene.c_str());
        return 2;
    }
    if (opt.autoplay && !Content::IsRaceScene(opt.scene)) {
        std::fprintf(stderr, "roadvex: --autoplay needs a race scene (--scene HighwayDay or HighwayNight)\n");
        return 2;
    }
    // Installed before the race is started, so the bot is in place from the beginning of the
    // round.
    if (opt.autoplay) Content::Autoplay::Install();
    bool ok = true;
    // Mode and level are handed over only here, so they do not influence how other scenes are
    // loaded. StartRace reports nothing back to this code, which leaves ok true; the failure
    // message below concerns the LoadScene calls.
    if (Content::IsRaceScene(opt.scene)) Content::StartRace({opt.scene, opt.mode, opt.level});
    else ok = opt.scene.empty() ? Engine::SceneManager::LoadScene(Content::kStart) : Engine::SceneManager::LoadScene(opt.scene);
    if (!ok) {
        std::fprintf(stderr, "roadvex: cannot start scene '%s'\n", opt.scene.c_str());
        return 1;
    }
    Utilities::DeviceOrientationManager::Init();
    // The script was read and checked before the engine started, and is moved from here, so the
    // local vector must not be used again.
    if (!opt.input.empty()) Engine::InputScript::Play(std::move(script));

    auto wallStart = std::chrono::steady_clock::now();
    // True when there is no window to close, no frame limit and no bot to finish the race. Plain
    // --headless is therefore paced to real time, "--headless --frames 600" runs as fast as it
    // can, and adding --realtime paces those 600 frames as well.
    bool endless = !windowed && opt.frames < 0 && !opt.autoplay;
    int frames = endless || opt.realtime ? RunPacedToRealTime(opt.frames) : Engine::Runtime::Run(opt.frames);
    // Running out of frames is a quit too: the managers save on it before the teardown.
    Engine::Runtime::Quit();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("roadvex: %d frames, %.2f s simulated, %.2f s wall\n", frames, Engine::Time::unscaledTime(), wall);
    // The order is read while the round's data is still there, before the final reset. If actor 2
    // finished ahead of actor 1, this prints "2,1"; the comma is left out only while the string is
    // still empty.
    if (opt.mode == "Arena" && !Game::MnArena::finishOrder.empty()) {
        std::string order;
        for (int actor : Game::MnArena::finishOrder) order += (order.empty() ? "" : ",") + std::to_string(actor);
        std::printf("roadvex: arena finish order %s\n", order.c_str());
    }
    int rc = 0;
    if (opt.autoplay) {
        const auto& result = Content::Autoplay::Result();
        if (result.finished) std::puts(result.line.c_str());
        else std::puts("autoplay: the run ended before the race did (stage: frames)");
        // A race that did not finish counts as a failure, so running out of frames under
        // --autoplay gives 1 even though nothing crashed.
        rc = result.finished ? result.exitCode : 1;
    }
    if (offscreen) {
        // The offscreen driver never swaps, so the last frame is still in the buffer.
        if (frames == 0) Engine::Graphics::RenderFrame();
        // A failed save overrides the bot's exit code. A successful one leaves it alone, so a lost
        // race is still reported when the picture was written.
        if (!Engine::Graphics::SaveScreenshot(opt.screenshot)) rc = 1;
        else std::printf("roadvex: screenshot written to %s\n", opt.screenshot.c_str());
    }
    // The bot's result, the finish order and the picture have all been used by now. The reset
    // comes before audio and window are closed, so the runtime is cleared while both are still
    // open.
    Engine::Runtime::Reset();
    Engine::AudioSystem::Close();
    Engine::Window::Close();
    return rc;
}
