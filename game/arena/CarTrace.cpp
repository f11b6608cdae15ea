#include "game/arena/CarTrace.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/arena/MnArena.h"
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
} // namespace

bool CarTrace::Start(const std::string& path) {
    std::shared_ptr<FILE> file(std::fopen(path.c_str(), "w"), [](FILE* f) {
        if (f) std::fclose(f);
    });
    if (!file) {
        Engine::Debug::LogError("CarTrace: cannot write " + path);
        return false;
    }
    auto next = std::make_shared<double>(0);
    Engine::Runtime::AddHook(Engine::HookPhase::FrameEnd, [file, next] {
        double now = WallSeconds();
        if (now < *next) return;
        *next = now + 0.1;
        auto* arena = MnArena::ins();
        if (!arena) return;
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
