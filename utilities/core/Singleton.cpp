/*
 * Holds the quit flag shared by the singleton types and the list of functions that clear their
 * statics, run together on a runtime reset.
 */
#include "utilities/core/Singleton.h"

#include <vector>

#include "engine/core/Runtime.h"

namespace Utilities {

namespace {
bool g_quitting = false;

std::vector<void (*)()>& Resets() {
    // Types register from static constructors, whose order across source files is not fixed; a
    // local static exists by the first push_back.
    static std::vector<void (*)()> resets;
    return resets;
}

void ResetAll() {
    g_quitting = false;
    for (auto* fn : Resets()) fn();
}

// Hooked once, the first time any singleton type registers.
void HookRuntimeReset() {
    static const bool hooked = (Engine::Runtime::AddResetHandler(&ResetAll), true);
    (void)hooked;
}
} // namespace

bool SingletonRegistry::ApplicationQuitting() { return g_quitting; }
void SingletonRegistry::MarkApplicationQuitting() { g_quitting = true; }

void SingletonRegistry::RegisterReset(void (*reset)()) {
    HookRuntimeReset();
    Resets().push_back(reset);
}

} // namespace Utilities
