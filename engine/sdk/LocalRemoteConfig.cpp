#include "engine/sdk/LocalRemoteConfig.h"

#include <charconv>
#include <cstdlib>

namespace Engine::Sdk {

void LocalRemoteConfig::SetDefaults(std::map<std::string, ConfigValue> defaults) {
    calls_.Record("SetDefaults(" + std::to_string(defaults.size()) + ")");
    defaults_ = std::move(defaults);
}

void LocalRemoteConfig::FetchAndActivate(std::function<void(bool)> done) {
    calls_.Record("FetchAndActivate");
    dispatcher_.Post(life_, [this, done] {
        if (!script_.fetchFails) active_ = script_.remote;
        if (done) done(!script_.fetchFails);
    });
}

const ConfigValue* LocalRemoteConfig::Find(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    const ConfigValue* v = Find(key);
    if (!v) return {};
    return std::visit([](auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) return x;
        else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
        else return std::to_string(x);
    }, *v);
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
    const ConfigValue* v = Find(key);
    if (!v) return false;
    if (auto* b = std::get_if<bool>(v)) return *b;
    std::string s = GetString(key);
    return s == "true" || s == "1" || s == "yes" || s == "on";
}

long long LocalRemoteConfig::GetLong(const std::string& key) const {
    const ConfigValue* v = Find(key);
    if (!v) return 0;
    if (auto* l = std::get_if<long long>(v)) return *l;
    if (auto* d = std::get_if<double>(v)) return static_cast<long long>(*d);
    if (auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    long long out = 0;
    auto& s = std::get<std::string>(*v);
    std::from_chars(s.data(), s.data() + s.size(), out);
    return out;
}

double LocalRemoteConfig::GetDouble(const std::string& key) const {
    const ConfigValue* v = Find(key);
    if (!v) return 0;
    if (auto* d = std::get_if<double>(v)) return *d;
    if (auto* l = std::get_if<long long>(v)) return static_cast<double>(*l);
    if (auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    char* end = nullptr;
    auto& s = std::get<std::string>(*v);
    double d = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? 0 : d;
}

} // namespace Engine::Sdk
