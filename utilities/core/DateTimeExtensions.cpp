/*
 * Finds week and month boundaries by arithmetic on ticks, and formats a std::tm as short text.
 * Week functions reduce a date to a day number, step back to the culture's first day and build the
 * week's end from that. Month functions all go through one helper that returns the first of a
 * month. Formatting picks a pattern row by culture and expands it token by token.
 */
#include "utilities/core/DateTimeExtensions.h"

#include <set>

#include "engine/core/Log.h"

namespace Utilities {

using Engine::DateTime;

namespace {
constexpr int64_t kDay = DateTime::TicksPerDay;

// The remainder of a division by one day is the time of day, so subtracting it leaves midnight.
DateTime Midnight(DateTime dt) { return DateTime(dt.Ticks() - dt.Ticks() % kDay, dt.Kind()); }

DateTime MonthStart(int year, int month, Engine::DateTimeKind kind) {
    // FirstDayOfNextMonth passes 13 in December, which becomes January of the following year.
    if (month > 12) {
        month = 1;
        ++year;
    }
    // Past 9999-12 there is no next month; stay on the last one rather than wrap.
    auto d = DateTime::FromParts(year, month, 1, 0, 0, 0, kind);
    return d ? *d : *DateTime::FromParts(9999, 12, 1, 0, 0, 0, kind);
}
} // namespace

// Sunday is 0 and Saturday 6: day zero gives (0 + 1) % 7 = 1, a Monday.
int DateTimeExtensions::DayOfWeek(DateTime dt) {
    // 0001-01-01 was a Monday.
    return static_cast<int>((dt.Ticks() / kDay + 1) % 7);
}

// Uses the same numbering as DayOfWeek, so the two can be subtracted. The match is exact, so
// "en-us" falls through to Monday.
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
    // For a Sunday in a Monday-based week, 0 - 1 is -1, which becomes 6: the week began six days
    // earlier.
    if (diff < 0) diff += 7;
    int64_t ticks = Midnight(dt).Ticks() - diff * kDay;
    // The week of 0001-01-01 can begin before the calendar does when it starts on Sunday; the
    // result is then held at tick 0.
    return DateTime(ticks < 0 ? 0 : ticks, dt.Kind());
}

DateTime DateTimeExtensions::LastDayOfWeek(DateTime dt, std::string_view culture) {
    // One second is taken off the start of the next week, which gives 23:59:59 on the seventh day.
    return DateTime(FirstDayOfWeek(dt, culture).Ticks() + 7 * kDay - DateTime::TicksPerSecond, dt.Kind());
}

DateTime DateTimeExtensions::FirstDayOfMonth(DateTime dt) { return MonthStart(dt.Year(), dt.Month(), dt.Kind()); }

DateTime DateTimeExtensions::FirstDayOfNextMonth(DateTime dt) { return MonthStart(dt.Year(), dt.Month() + 1, dt.Kind()); }

DateTime DateTimeExtensions::LastDayOfMonth(DateTime dt) {
    // Gives midnight at the start of the last day, not its end. Stepping back from 1 March lands
    // on 28 or 29 February without a leap-year test.
    return DateTime(FirstDayOfNextMonth(dt).Ticks() - kDay, dt.Kind());
}

} // namespace Utilities

namespace Utilities {

namespace {

// The views point at string literals, which last as long as the program, so a row owns nothing.
struct ShortPatterns {
    std::string_view culture, time, dateTime;
};

// Patterns use dd/d, MM/M, yyyy, HH, h, mm and tt (AM/PM).
constexpr ShortPatterns kPatterns[] = {
    {"", "HH:mm", "MM/dd/yyyy HH:mm"},  // invariant
    {"tr-TR", "HH:mm", "dd.MM.yyyy HH:mm"},
    {"en-GB", "HH:mm", "dd/MM/yyyy HH:mm"},
    {"en-US", "h:mm tt", "M/d/yyyy h:mm tt"},
    {"de-DE", "HH:mm", "dd.MM.yyyy HH:mm"},
};

// Longer tokens are tested before shorter ones, otherwise "dd" would be read as two "d" tokens.
// Characters that match no token, such as dots and colons, are copied as they are.
std::string Apply(std::string_view pattern, const std::tm& t) {
    std::string out;
    auto two = [&](int v) {
        out += static_cast<char>('0' + v / 10 % 10);
        out += static_cast<char>('0' + v % 10);
    };
    for (size_t i = 0; i < pattern.size();) {
        // substr stops at the end of the pattern, so a token longer than what is left simply does
        // not match.
        auto at = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        int h12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
        if (at("yyyy")) out += std::to_string(t.tm_year + 1900), i += 4;
        else if (at("dd")) two(t.tm_mday), i += 2;
        else if (at("MM")) two(t.tm_mon + 1), i += 2;
        else if (at("HH")) two(t.tm_hour), i += 2;
        else if (at("mm")) two(t.tm_min), i += 2;
        else if (at("tt")) out += t.tm_hour < 12 ? "AM" : "PM", i += 2;
        else if (at("d")) out += std::to_string(t.tm_mday), i += 1;
        else if (at("M")) out += std::to_string(t.tm_mon + 1), i += 1;
        else if (at("h")) out += std::to_string(h12), i += 1;
        else out += pattern[i], i += 1;
    }
    return out;
}

} // namespace

std::string DateTimeExtensions::FormatShort(const std::tm& t, bool timeOnly, std::string_view culture) {
    // Starting on the invariant row means an unknown culture still gets a usable pattern.
    const ShortPatterns* found = &kPatterns[0];
    bool known = culture.empty();
    for (auto& p : kPatterns)
        if (!culture.empty() && p.culture == culture) found = &p, known = true;
    if (!known) {
        static std::set<std::string, std::less<>> warned;
        // insert reports true only for a name not yet in the set, so each unknown culture is
        // logged once, not on every call.
        if (warned.insert(std::string(culture)).second)
            Engine::Debug::LogWarning("DateTimeExtensions: unknown culture \"" + std::string(culture) + "\"; using the invariant patterns");
    }
    return Apply(timeOnly ? found->time : found->dateTime, t);
}

} // namespace Utilities
