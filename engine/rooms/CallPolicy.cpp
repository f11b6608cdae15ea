/*
 * Turns the JSON rules into a lookup by application id, then call name. LoadFile reads the text
 * and hands it to Parse, which gives back either a complete policy or an error message, never a
 * partly filled one. A default-constructed policy stays open and skips the lookup.
 */
#include "engine/rooms/CallPolicy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace Engine::Rooms {

std::optional<CallPolicy> CallPolicy::Parse(const std::string& text, std::string& error) {
    // Text that doesn't parse becomes a null value, so it ends in the same error as a document
    // that isn't an object.
    auto doc = ParseJson(text, nullptr, "call policy").value_or(Json());
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto apps = doc.find("applications");
    if (apps == doc.end() || !apps->is_object()) {
        error = "missing \"applications\" object";
        return std::nullopt;
    }
    CallPolicy policy;
    // From here only listed names pass; an empty "applications" object therefore allows nothing.
    policy.open_ = false;
    for (auto& [appId, app] : apps->items()) {
        auto calls = app.is_object() ? app.find("calls") : app.end();
        if (!app.is_object() || calls == app.end() || !calls->is_object()) {
            error = "application \"" + appId + "\" has no \"calls\" object";
            return std::nullopt;
        }
        // Creates the entry even when "calls" is empty, so the application is known but each of
        // its calls is refused.
        auto& rules = policy.apps_[appId];
        for (auto& [name, rule] : calls->items()) {
            // A rule that isn't a string becomes empty text and falls through to the error below.
            std::string r = rule.is_string() ? rule.get<std::string>() : "";
            if (r == "any") rules[name] = CallRule::Any;
            else if (r == "master") rules[name] = CallRule::MasterOnly;
            else if (r == "owner") rules[name] = CallRule::OwnerOnly;
            else {
                error = "call \"" + name + "\" of \"" + appId + "\" needs \"any\", \"master\" or \"owner\"";
                return std::nullopt;
            }
        }
    }
    return policy;
}

std::optional<CallPolicy> CallPolicy::LoadFile(const std::string& path, std::string& error) {
    auto text = Files::ReadText(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return Parse(*text, error);
}

bool CallPolicy::KnowsApplication(const std::string& appId) const {
    return open_ || apps_.count(appId) > 0;
}

std::optional<CallRule> CallPolicy::RuleFor(const std::string& appId, const std::string& method) const {
    if (open_) return CallRule::Any;
    auto app = apps_.find(appId);
    if (app == apps_.end()) return std::nullopt;
    auto it = app->second.find(method);
    if (it == app->second.end()) return std::nullopt;
    return it->second;
}

} // namespace Engine::Rooms
