/*
 * Copies members of the settings JSON object into the fields of the same name. An override has to
 * call this version, as Settings::Read does, or the library's fields stay at their defaults.
 */
#include "utilities/core/SettingsBase.h"

namespace Utilities {

void SettingsBase::Read(const Engine::Json& j) {
    constexpr std::string_view ctx = "Settings";
    // The key strings are the asset's format: after renaming one here, assets with the old name
    // silently fall back to the default.
    Engine::JsonRead(j, "clickSound", clickSound, ctx);
    Engine::JsonRead(j, "enableAnimation", enableAnimation, ctx);
    Engine::JsonRead(j, "disableAnimation", disableAnimation, ctx);
    Engine::JsonRead(j, "clickAnimation", clickAnimation, ctx);
    Engine::JsonRead(j, "DebugLog", DebugLog, ctx);
    Engine::JsonRead(j, "LoadingScreen", LoadingScreen, ctx);
    Engine::JsonRead(j, "LoadingFade", LoadingFade, ctx);
    Engine::JsonRead(j, "oneSignalAppId", oneSignalAppId, ctx);
    Engine::JsonRead(j, "oneSignalSenderId", oneSignalSenderId, ctx);
    Engine::JsonRead(j, "fireBaseAnalytics", fireBaseAnalytics, ctx);
    Engine::JsonRead(j, "fireBaseAuth", fireBaseAuth, ctx);
    Engine::JsonRead(j, "fireBaseMessagging", fireBaseMessagging, ctx);
    Engine::JsonRead(j, "fireBaseRemoteConfig", fireBaseRemoteConfig, ctx);
    Engine::JsonRead(j, "internetCheckUrl", internetCheckUrl, ctx);
    // SettingsManagerBase copies this address and the time-out after Read, so later changes to the
    // fields do not reach BlockingCheckSettings.
    Engine::JsonRead(j, "internetCheckBlockingUrl", internetCheckBlockingUrl, ctx);
    Engine::JsonRead(j, "internetCheckBlockingTimeout", internetCheckBlockingTimeout, ctx);
}

} // namespace Utilities
