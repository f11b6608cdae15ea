#pragma once
// The phone's share sheet. A desktop has none: sharing only leaves a log line.
#include <string>

namespace Engine::Sdk {

class ShareSheet {
public:
    static void Share(const std::string& text, const std::string& subject = {}, const std::string& url = {});
};

} // namespace Engine::Sdk
