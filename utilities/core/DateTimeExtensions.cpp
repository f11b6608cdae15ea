#include "utilities/core/DateTimeExtensions.h"

namespace Utilities {

using Engine::DateTime;

namespace {
constexpr int64_t kDay = DateTime::TicksPerDay;

DateTime Midnight(DateTime dt) { return DateTime(dt.Ticks() - dt.Ticks() % kDay, dt.Kind()); }

DateTime MonthStart(int year, int month, Engine::DateTimeKind kind) {
    if (month > 12) {
        month = 1;
        ++year;
    }
    // Past 9999-12 there is no next month; stay on the last one rather than wrap.
    auto d = DateTime::FromParts(year, month, 1, 0, 0, 0, kind);
    return d ? *d : *DateTime::FromParts(9999, 12, 1, 0, 0, 0, kind);
}
} // namespace

int DateTimeExtensions::DayOfWeek(DateTime dt) {
    // 0001-01-01 was a Monday.
    return static_cast<int>((dt.Ticks() / kDay + 1) % 7);
}

int DateTimeExtensions::FirstDayOfWeekIn(std::string_view culture) {
    // Cultures whose weeks begin on Sunday or Saturday; the rest begin on Monday.
    static constexpr std::string_view sunday[] = {"en-US", "en-CA", "en-PH", "es-MX", "pt-BR", "ja-JP", "ko-KR", "zh-TW",
                                                  "zh-HK", "he-IL", "hi-IN", "en-IN", "th-TH", "id-ID", "ar-SA"};
    static constexpr std::string_view saturday[] = {"ar-EG", "ar-AE", "ar-IQ", "ar-KW", "ar-QA", "fa-IR"};
    for (auto c : sunday)
        if (c == culture) return 0;
    for (auto c : saturday)
        if (c == culture) return 6;
    return 1;
}

DateTime DateTimeExtensions::FirstDayOfWeek(DateTime dt, std::string_view culture) {
    int diff = DayOfWeek(dt) - FirstDayOfWeekIn(culture);
    if (diff < 0) diff += 7;
    int64_t ticks = Midnight(dt).Ticks() - diff * kDay;
    return DateTime(ticks < 0 ? 0 : ticks, dt.Kind());
}

DateTime DateTimeExtensions::LastDayOfWeek(DateTime dt, std::string_view culture) {
    return DateTime(FirstDayOfWeek(dt, culture).Ticks() + 7 * kDay - DateTime::TicksPerSecond, dt.Kind());
}

DateTime DateTimeExtensions::FirstDayOfMonth(DateTime dt) { return MonthStart(dt.Year(), dt.Month(), dt.Kind()); }

DateTime DateTimeExtensions::FirstDayOfNextMonth(DateTime dt) { return MonthStart(dt.Year(), dt.Month() + 1, dt.Kind()); }

DateTime DateTimeExtensions::LastDayOfMonth(DateTime dt) {
    return DateTime(FirstDayOfNextMonth(dt).Ticks() - kDay, dt.Kind());
}

} // namespace Utilities
