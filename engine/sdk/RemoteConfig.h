#pragma once
// Remote configuration: values fetched from the service, falling back to the defaults the game
// sets, falling back to empty, false or zero.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine::Sdk {

using ConfigValue = std::variant<bool, long long, double, std::string>;

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaults(std::map<std::string, ConfigValue> defaults) = 0;
    // Fetches and makes the fetched values current; `done` gets whether that worked.
    virtual void FetchAndActivate(std::function<void(bool)> done) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual long long GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
};

} // namespace Engine::Sdk
