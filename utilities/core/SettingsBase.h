#pragma once
// The library's switches, read from the settings asset "Settings/Settings".
#include <string>

#include "engine/core/Json.h"

namespace Utilities {

class SettingsBase {
public:
    virtual ~SettingsBase() = default;

    // Defaults for UI elements that have none of their own (names of sound and animation assets).
    std::string clickSound;
    std::string enableAnimation;
    std::string disableAnimation;
    std::string clickAnimation;
    bool DebugLog = false;
    std::string LoadingScreen;
    bool LoadingFade = true;

    // Platform services.
    std::string oneSignalAppId;
    std::string oneSignalSenderId;
    bool fireBaseAnalytics = true;
    bool fireBaseAuth = true;
    bool fireBaseMessagging = true;
    bool fireBaseRemoteConfig = true;

    // Connectivity checks: a page answering 200, and one answering 204 with an empty body.
    std::string internetCheckUrl = "http://www.google.com";
    std::string internetCheckBlockingUrl = "http://clients3.google.com/generate_204";
    float internetCheckBlockingTimeout = 3.0f;

    // Missing members keep their defaults; members of the wrong type are logged and skipped.
    virtual void Read(const Engine::Json& j);
};

} // namespace Utilities
