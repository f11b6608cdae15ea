/*
 * Init sets a process-wide atomic flag and logs; IsInitialized reads that flag, from whichever
 * thread asks.
 */
#include "engine/sdk/SocialLogin.h"

#include <atomic>

#include "engine/core/Log.h"

namespace Engine::Sdk {
namespace {
std::atomic<bool> g_initialized{false};
}

void SocialLogin::Init() {
    g_initialized = true;
    Debug::Log("Social login: initialised (no network on this platform)");
}

bool SocialLogin::IsInitialized() { return g_initialized; }

} // namespace Engine::Sdk
