#include "game/race/RaceHooks.h"

#include "engine/core/Runtime.h"
#include "game/frontend/AutoQuality.h"
#include "game/frontend/ShaderQualityManager.h"

namespace Game {

RaceHooks::RaceHooks() {
    // Looked up on every call: the tiers live in the menu's scene and may come and go.
    isLowDevice = [] {
        auto* q = AutoQuality::Find();
        return q && q->IsLowDevice();
    };
    isMediumDevice = [] {
        auto* q = AutoQuality::Find();
        return q && q->IsMediumDevice();
    };
    optimizeShaders = [](const std::vector<Engine::MeshRenderer*>& renderers) {
        if (auto* shaders = ShaderQualityManager::Find()) shaders->OptimizeShaders(renderers);
    };
}

RaceHooks& RaceHooks::ins() {
    static RaceHooks hooks;
    static const bool resetHooked = [] {
        // Managers die with the runtime; so do their hooks.
        Engine::Runtime::AddResetHandler([] { hooks = RaceHooks(); });
        return true;
    }();
    (void)resetHooked;
    return hooks;
}

} // namespace Game
