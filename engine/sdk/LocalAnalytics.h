#pragma once
// Analytics on this desktop: the dependency check answers "available" and events and crash lines
// go to "analytics.log" in the data folder, one JSON object a line.
#include <filesystem>
#include <memory>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkDispatcher.h"

namespace Engine::Sdk {

class LocalAnalytics : public IAnalytics {
public:
    static constexpr const char* kLogFile = "analytics.log";
    static constexpr size_t kMaxNameLength = 40;
    static constexpr size_t kMaxTextLength = 100;

    struct Script {
        DependencyStatus status = DependencyStatus::Available;
    };

    explicit LocalAnalytics(std::filesystem::path folder, SdkDispatcher& dispatcher = SdkDispatcher::Main());

    Script& script() { return script_; }
    const SdkCallLog& calls() const { return calls_; }
    std::filesystem::path LogPath() const { return folder_ / kLogFile; }
    // Event and parameter names the service takes: a letter, then letters, digits and "_".
    static bool IsValidName(const std::string& name);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool on) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void CrashLog(const std::string& message) override;
    void CrashLogException(const std::string& what) override;

private:
    void Append(const std::string& line);

    std::filesystem::path folder_;
    SdkDispatcher& dispatcher_;
    Script script_;
    SdkCallLog calls_;
    bool collecting_ = true;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Engine::Sdk
