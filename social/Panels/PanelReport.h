#pragma once
// How the test panels report a failed request: the developer text to the log, the user's text in
// the message box.
#include "engine/core/Log.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi {

inline void ReportFailure(const StatusResponse& s) {
    Engine::Debug::Log(s.messageDeveloper);
    if (auto* social = VarnuSocial::Find()) social->ShowMessage(s.messageUI);
}

} // namespace Varnu::SocialApi
