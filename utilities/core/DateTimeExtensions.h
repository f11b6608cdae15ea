#pragma once
// Boundaries of a date's week and month. Dates are civil times to the second, without a zone.
#include <chrono>
#include <string_view>

namespace Utilities {

using DateTime = std::chrono::sys_seconds;

class DateTimeExtensions {
public:
    // The culture decides which day begins the week; "en-GB" (Monday) when none is given.
    static DateTime FirstDayOfWeek(DateTime dt, std::string_view culture = "en-GB");
    static DateTime LastDayOfWeek(DateTime dt, std::string_view culture = "en-GB");  // 23:59:59 on the last day
    static DateTime FirstDayOfMonth(DateTime dt);
    static DateTime LastDayOfMonth(DateTime dt);  // midnight of the last day
    static DateTime FirstDayOfNextMonth(DateTime dt);
    // Sunday 0 to Saturday 6.
    static int FirstDayOfWeekIn(std::string_view culture);
};

} // namespace Utilities
