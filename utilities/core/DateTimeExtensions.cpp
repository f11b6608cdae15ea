#include "utilities/core/DateTimeExtensions.h"

#include <string>

namespace Utilities {

using namespace std::chrono;

int DateTimeExtensions::FirstDayOfWeekIn(std::string_view culture) {
    // Cultures whose weeks begin on Sunday or Saturday; the rest begin on Monday.
    static constexpr std::string_view sunday[] = {"en-US", "en-CA", "en-PH", "es-MX", "pt-BR", "ja-JP", "ko-KR", "zh-TW", "zh-HK", "he-IL", "hi-IN", "en-IN", "th-TH", "id-ID", "ar-SA"};
    static constexpr std::string_view saturday[] = {"ar-EG", "ar-AE", "ar-IQ", "ar-KW", "ar-QA", "fa-IR"};
    for (auto c : sunday)
        if (c == culture) return 0;
    for (auto c : saturday)
        if (c == culture) return 6;
    return 1;
}

DateTime DateTimeExtensions::FirstDayOfWeek(DateTime dt, std::string_view culture) {
    auto day = floor<days>(dt);
    int weekdayIndex = static_cast<int>(weekday(day).c_encoding());
    int diff = weekdayIndex - FirstDayOfWeekIn(culture);
    if (diff < 0) diff += 7;
    return DateTime(day - days(diff));
}

DateTime DateTimeExtensions::LastDayOfWeek(DateTime dt, std::string_view culture) {
    return FirstDayOfWeek(dt, culture) + days(7) - seconds(1);
}

DateTime DateTimeExtensions::FirstDayOfMonth(DateTime dt) {
    year_month_day ymd{floor<days>(dt)};
    return DateTime(sys_days(ymd.year() / ymd.month() / 1));
}

DateTime DateTimeExtensions::FirstDayOfNextMonth(DateTime dt) {
    year_month_day ymd{floor<days>(dt)};
    auto next = ymd.year() / ymd.month() / 1 + months(1);
    return DateTime(sys_days(next));
}

DateTime DateTimeExtensions::LastDayOfMonth(DateTime dt) { return FirstDayOfNextMonth(dt) - days(1); }

} // namespace Utilities
