#pragma once
// The analytics and crash-reporting service: an asynchronous dependency check, events with typed
// parameters, and crash-report lines.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus s);

struct AnalyticsParameter {
    std::string name;
    std::variant<long long, double, std::string> value;

    AnalyticsParameter(std::string n, long long v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<long long>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

class IAnalytics {
public:
    static constexpr const char* kEventLogin = "login";

    virtual ~IAnalytics() = default;
    // The answer comes on the main thread in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool on) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void CrashLog(const std::string& message) = 0;
    virtual void CrashLogException(const std::string& what) = 0;
};

} // namespace Engine::Sdk
