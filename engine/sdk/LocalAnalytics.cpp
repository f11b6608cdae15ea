/*
 * Turns events, crash messages and exceptions into single JSON lines and appends them to the log
 * file during the call itself. LogEvent filters by the collection switch and by name, while the
 * two crash calls write regardless of both. Append opens the file afresh for each line, so no
 * stream is held between calls. Only the dependency check answers through the dispatcher.
 */
#include "engine/sdk/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"

namespace Engine::Sdk {
using nlohmann::json;

const char* DependencyStatusName(DependencyStatus s) {
    switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

namespace {
// Whole seconds in UTC; time zero gives 1970-01-01T00:00:00Z, which fits the buffer. gmtime_r
// fills the local tm instead of the shared one gmtime uses.
std::string UtcNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}
}

LocalAnalytics::LocalAnalytics(std::filesystem::path folder, SdkDispatcher& dispatcher)
    : folder_(std::move(folder)), dispatcher_(dispatcher) {}

// Accepts "a_1" but not "_a" or "1a"; 40 bytes pass and 41 fail. The unsigned char matters because
// the ctype functions are undefined for negative values, which bytes outside ASCII can be.
bool LocalAnalytics::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    calls_.Record("CheckAndFixDependencies");
    // The status is read when the posted step runs, so a test can still change it after the call.
    dispatcher_.Post(life_, [this, done] {
        if (done) done(script_.status);
    });
}

void LocalAnalytics::SetCollectionEnabled(bool on) {
    calls_.Record(std::string("SetCollectionEnabled(") + (on ? "true" : "false") + ")");
    collecting_ = on;
}

void LocalAnalytics::Append(const std::string& line) {
    // With an error code a folder that cannot be made does not throw; it shows up as a failed
    // stream and ends in the warning.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // An append-only log, not a save: a torn last line costs one event at most.
    std::ofstream out(LogPath(), std::ios::app);
    out << line << '\n';
    if (!out) Debug::LogWarning("Analytics log could not be written: " + LogPath().string());
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    calls_.Record("LogEvent(" + name + ")");
    // Tested before the names, so switched-off collection gives no warnings either.
    if (!collecting_) return;
    if (!IsValidName(name)) {
        Debug::LogWarning("Analytics event dropped, bad name: " + json(name).dump());
        return;
    }
    json params = json::object();
    for (auto& p : parameters) {
        // A bad parameter name costs that parameter alone; the event is still written. When a name
        // occurs twice, the later value replaces the earlier.
        if (!IsValidName(p.name)) {
            Debug::LogWarning("Analytics parameter dropped, bad name: " + json(p.name).dump());
            continue;
        }
        // Texts are cut to kMaxTextLength bytes, and other values keep their own JSON type. The
        // cut can split a multi-byte character, which the replacing dump below tolerates.
        std::visit([&](auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) params[p.name] = v.substr(0, kMaxTextLength);
            else params[p.name] = v;
        }, p.value);
    }
    // dump with replacement: a text that is not UTF-8 must not throw.
    Append(json{{"time", UtcNow()}, {"event", name}, {"params", params}}.dump(-1, ' ', false, json::error_handler_t::replace));
}

void LocalAnalytics::CrashLog(const std::string& message) {
    // The call log gets no message text; that goes to the file, uncut.
    calls_.Record("CrashLog");
    Append(json{{"time", UtcNow()}, {"crashLog", message}}.dump(-1, ' ', false, json::error_handler_t::replace));
}

void LocalAnalytics::CrashLogException(const std::string& what) {
    calls_.Record("CrashLogException");
    Append(json{{"time", UtcNow()}, {"exception", what}}.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace Engine::Sdk
