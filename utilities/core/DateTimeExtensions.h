#pragma once
// Boundaries of a date's week and month; the date's kind (local, UTC) is kept.
#include <ctime>
#include <string>
#include <string_view>

#include "engine/serialization/DateTime.h"

namespace Utilities {

class DateTimeExtensions {
public:
    // The culture decides which day begins the week; "en-GB" (Monday) when none is given.
    static Engine::DateTime FirstDayOfWeek(Engine::DateTime dt, std::string_view culture = "en-GB");
    static Engine::DateTime LastDayOfWeek(Engine::DateTime dt, std::string_view culture = "en-GB");  // 23:59:59 on the last day
    static Engine::DateTime FirstDayOfMonth(Engine::DateTime dt);
    static Engine::DateTime LastDayOfMonth(Engine::DateTime dt);  // midnight of the last day
    static Engine::DateTime FirstDayOfNextMonth(Engine::DateTime dt);
    // Sunday 0 to Saturday 6.
    static int DayOfWeek(Engine::DateTime dt);
    static int FirstDayOfWeekIn(std::string_view culture);
    // The culture's short time ("t") or short date and time ("g") pattern, formatted here
    // without touching the process locale. An unknown culture gets the invariant patterns
    // and one warning.
    static std::string FormatShort(const std::tm& t, bool timeOnly, std::string_view culture);
};

} // namespace Utilities
