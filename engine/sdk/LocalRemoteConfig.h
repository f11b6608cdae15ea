#pragma once
// Remote configuration on this desktop: nothing to fetch from, so the game's defaults stand
// unless a test scripts remote values.
#include <memory>

#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkDispatcher.h"

namespace Engine::Sdk {

class LocalRemoteConfig : public IRemoteConfig {
public:
    struct Script {
        std::map<std::string, ConfigValue> remote;  // what a fetch brings
        bool fetchFails = false;
    };

    explicit LocalRemoteConfig(SdkDispatcher& dispatcher = SdkDispatcher::Main()) : dispatcher_(dispatcher) {}

    Script& script() { return script_; }
    const SdkCallLog& calls() const { return calls_; }

    void SetDefaults(std::map<std::string, ConfigValue> defaults) override;
    void FetchAndActivate(std::function<void(bool)> done) override;
    std::string GetString(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;
    long long GetLong(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;

private:
    const ConfigValue* Find(const std::string& key) const;

    SdkDispatcher& dispatcher_;
    Script script_;
    SdkCallLog calls_;
    std::map<std::string, ConfigValue> defaults_;
    std::map<std::string, ConfigValue> active_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Engine::Sdk
