/*
 * Adds a frame-end hook that writes the world position of each online avatar present to a text
 * file about ten times a second, and prints the moments when a round starts and ends. Both use the
 * wall clock. The hook holds the file, the next write time and the last room and arena seen
 * through shared pointers, so they live as long as it does.
 */
#include "game/arena/CarTrace.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/TransformExtensions.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace Game {

namespace {
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
void Mark(const char* event) {
    std::printf("arena: %s at %.4f\n", event, WallSeconds());
    std::fflush(stdout);
}
} // namespace

bool CarTrace::Start(const std::string& path) {
    std::shared_ptr<FILE> file(std::fopen(path.c_str(), "w"), [](FILE* f) {
        // A shared_ptr runs its deleter even for a null pointer, and fclose must not be given
        // null.
        if (f) std::fclose(f);
    });
    if (!file) {
        Engine::Debug::LogError("CarTrace: cannot write " + path);
        return false;
    }
    auto next = std::make_shared<double>(0);
    auto heardRoom = std::make_shared<Engine::Ref<MnRoom>>();
    auto heardArena = std::make_shared<Engine::Ref<MnArena>>();
    Engine::Runtime::AddHook(Engine::HookPhase::FrameEnd, [file, next, heardRoom, heardArena] {
        // The round's start and end by wall clock, as they reach this client, to line up two runs.
        if (auto* room = MnRoom::Find(); room && room != heardRoom->Get()) {
            // Remembering the room keeps the listener from being added again every frame.
            heardRoom->Reset(room);
            room->OnSyncStart.AddListener(room, [] { Mark("synchronised start"); });
        }
        auto* arena = MnArena::Find();
        if (arena && arena != heardArena->Get()) {
            heardArena->Reset(arena);
            arena->OnRoundEnded.AddListener(arena, [](bool) { Mark("round ended"); });
        }
        double now = WallSeconds();
        // Only the samples are throttled; the room and arena checks above run on every call.
        if (now < *next) return;
        *next = now + 0.1;
        if (!arena) return;
        // Index 0 is skipped, so the actor column starts at 1.
        for (size_t actor = 1; actor < arena->onlineAvatars.size(); ++actor) {
            auto* avatar = arena->onlineAvatars[actor].Get();
            if (!avatar) continue;
            Engine::Vector3 p = TransformExtensions::WorldPos(avatar->transform());
            std::fprintf(file.get(), "%.3f %zu %.4f %.4f %.4f\n", now, actor, p.x, p.y, p.z);
        }
        std::fflush(file.get());
    });
    return true;
}

} // namespace Game
