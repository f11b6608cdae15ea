#pragma once
// Which remote calls an application may send through the server, and who may
// send each. Read from a JSON file:
//   { "applications": { "<app id>": { "calls": { "<name>": "any" | "master" | "owner" } } } }
// "owner" means the owner of the view the call is made on. Without a file every
// name is allowed to anyone (handy for local tools, never for a public server).
#include <map>
#include <optional>
#include <string>

namespace Engine::Rooms {

enum class CallRule { Any, MasterOnly, OwnerOnly };

class CallPolicy {
public:
    CallPolicy() = default;  // open: everything allowed
    static std::optional<CallPolicy> Parse(const std::string& text, std::string& error);
    static std::optional<CallPolicy> LoadFile(const std::string& path, std::string& error);

    bool IsOpen() const { return open_; }
    bool KnowsApplication(const std::string& appId) const;
    // Empty when the call is not allowed at all.
    std::optional<CallRule> RuleFor(const std::string& appId, const std::string& method) const;
    size_t ApplicationCount() const { return apps_.size(); }

private:
    bool open_ = true;
    std::map<std::string, std::map<std::string, CallRule>, std::less<>> apps_;
};

} // namespace Engine::Rooms
