#include "game/race/RaceHooks.h"

#include "engine/core/Runtime.h"

namespace Game {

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
