#pragma once
// The phone's runtime permissions. On this desktop nothing is granted until a test says so;
// a request answers at once with the scripted answer, and every call is recorded.
#include <functional>
#include <set>
#include <string>

#include "engine/sdk/SdkCallLog.h"

namespace Engine::Sdk {

class Permission {
public:
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";
    enum class Answer { Granted, Denied, DeniedAndDontAskAgain };

    struct Callbacks {
        std::function<void(const std::string&)> PermissionGranted;
        std::function<void(const std::string&)> PermissionDenied;
        std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
    };

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission, Callbacks callbacks);

    // The stand-in's script and record.
    static inline Answer nextAnswer = Answer::Granted;
    static inline std::set<std::string> granted;
    static SdkCallLog& calls();
    static void Reset();
};

} // namespace Engine::Sdk
