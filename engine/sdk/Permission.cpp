/*
 * Answers permission requests from a script: a grant adds the name to a set that later queries
 * read. The answer's callback runs before the request returns, and queries and requests are logged
 * first. Script, grants and log are static state shared by callers and are cleared together on a
 * reset.
 */
#include "engine/sdk/Permission.h"

#include "engine/core/AndroidVersion.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace Engine::Sdk {

namespace {
// A runtime reset puts the device back as it was: reachable, no API level, nothing granted.
const bool g_resetHooked = [] {
    Runtime::AddResetHandler([] {
        Permission::Reset();
        AndroidVersion::SDK_INT = -1;
        Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    });
    return true;
}();
} // namespace

SdkCallLog& Permission::calls() {
    (void)g_resetHooked;
    // Built on first use, so the log exists even when static initialisation elsewhere asks for it
    // early.
    static SdkCallLog log;
    return log;
}

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
    calls().Record("HasUserAuthorizedPermission(" + permission + ")");
    return granted.count(permission) > 0;
}

void Permission::RequestUserPermission(const std::string& permission, Callbacks callbacks) {
    calls().Record("RequestUserPermission(" + permission + ")");
    switch (nextAnswer) {
    case Answer::Granted:
        granted.insert(permission);
        // The name is already in the set here, so a callback that queries the permission gets
        // true.
        if (callbacks.PermissionGranted) callbacks.PermissionGranted(permission);
        break;
    case Answer::Denied:
        // A denial leaves `granted` alone: a name inserted earlier still reads as authorised.
        if (callbacks.PermissionDenied) callbacks.PermissionDenied(permission);
        break;
    case Answer::DeniedAndDontAskAgain:
        if (callbacks.PermissionDeniedAndDontAskAgain) callbacks.PermissionDeniedAndDontAskAgain(permission);
        break;
    }
}

void Permission::Reset() {
    nextAnswer = Answer::Granted;
    granted.clear();
    calls().Clear();
}

} // namespace Engine::Sdk
