#pragma once
// Every call a stand-in receives, in order, as "Name(arg, arg)"; tests read it.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdk {

class SdkCallLog {
public:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& Calls() const { return calls_; }
    // Calls whose text starts with `prefix` ("ShowInterstitial" matches "ShowInterstitial(x)").
    size_t Count(std::string_view prefix) const {
        return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                                 [&](const std::string& c) { return c.starts_with(prefix); }));
    }
    bool Contains(std::string_view call) const {
        return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
    }
    void Clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

} // namespace Engine::Sdk
