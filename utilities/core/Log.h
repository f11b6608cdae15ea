#pragma once
// The library's log: plain lines, written only while the settings' DebugLog switch is on.
#include <string_view>

namespace Utilities {

class Log {
public:
    static void Error(std::string_view log);
    static void Normal(std::string_view log);
    // Reads DebugLog afresh; without a settings manager or asset the log is off.
    static bool Enabled();
};

} // namespace Utilities
