/*
 * Checks the conversion of seconds to clock text and back, and the calendar helpers that find the
 * edges of weeks and months. Inputs are chosen just past a unit boundary, so a part that is
 * dropped, carried or rounded changes the expected text. The helpers keep no state between calls,
 * so the cases can run in any order.
 */
#include <gtest/gtest.h>

#include "utilities/core/DateTimeExtensions.h"
#include "utilities/core/TimeExtensions.h"

using Engine::DateTime;
using Utilities::DateTimeExtensions;
using Utilities::TimeExtensions;

TEST(TimeExtensionsTest, FloatToTimeStringLayouts) {
    // 3725.5 seconds, which is 1 hour, 2 minutes and 5.5 seconds.
    const float t = 3600 + 120 + 5.5f;
    // The flags switch on hours, minutes, seconds and fraction. With hours off the minutes take
    // them in, 60 + 2 = 62, but with minutes off too, 65 seconds shows just "05". The fraction is
    // cut and not rounded, so 59.999 gives "59.99". Both layouts without seconds give no text.
    struct Case {
        float t;
        bool h, m, s, f;
        std::optional<std::string> expected;
    } cases[] = {
        {t, false, true, true, false, "62:05"},
        {t, true, true, true, false, "01:02:05"},
        {t, true, true, true, true, "01:02:05.50"},
        {t, false, true, true, true, "62:05.50"},
        {59.999f, false, false, true, true, "59.99"},
        {65, false, false, true, false, "05"},
        {t, false, true, false, false, std::nullopt},
        {t, true, false, false, false, std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(TimeExtensions::FloatToTimeString(c.t, c.h, c.m, c.s, c.f), c.expected) << c.t;
}

TEST(TimeExtensionsTest, ClockStringsDropDaysAndHours) {
    EXPECT_EQ(TimeExtensions::ConvertTimeToMinute(3725), "02:05");
    EXPECT_EQ(TimeExtensions::ConvertTimeToHourAndMinute(3725), "01:02:05");
    EXPECT_EQ(TimeExtensions::ConvertTimeToHour(86400 + 3600), "01:00");
    // 61.5 seconds: the half second is dropped.
    EXPECT_EQ(TimeExtensions::ConvertTimeToStringFromMS(61500), "00:01:01");
    EXPECT_EQ(TimeExtensions::ConvertTimeToStringFromMS(61500, false), "01:01");
    // 100 hours are 4 days and 4 hours, and the days are not shown.
    EXPECT_EQ(TimeExtensions::SecondsToClockString(100 * 3600.0f), "04:00:00");
    EXPECT_EQ(TimeExtensions::ConvertTimeToDayAndHour(93600), "01:02:00");

    // 93600 is 86400 + 7200, so 1 day and 2 hours. A part that is zero is left out, so 59 seconds
    // gives an empty phrase.
    struct Case {
        int seconds;
        const char* phrase;
    } cases[] = {{93600, "1 Day 2 Hour"}, {7200, "2 Hour"}, {86400, "1 Day"}, {59, ""}, {3 * 86400 + 5 * 3600 + 59, "3 Day 5 Hour"}};
    for (auto& c : cases) EXPECT_EQ(TimeExtensions::ConvertTimeToDayAndHour(c.seconds, "Day"), c.phrase);
    EXPECT_EQ(TimeExtensions::ConvertTimeToDayAndHour(93600, "Gün", "Saat"), "1 Gün 2 Saat");
}

TEST(TimeExtensionsTest, TimeStringToFloatParsesFourPartsOrThrows) {
    // 3600 + 120 + 3 + 0.5, the last part being milliseconds.
    EXPECT_FLOAT_EQ(TimeExtensions::TimeStringToFloat("01:02:03:500"), 3723.5f);
    EXPECT_FLOAT_EQ(TimeExtensions::TimeStringToFloat("aa:02:03:500"), 123.5f);  // a bad part counts 0
    // Two digits in the millisecond part throw one error; a dot in place of the last colon leaves
    // three parts and throws another.
    EXPECT_THROW(TimeExtensions::TimeStringToFloat("01:02:03:50"), std::runtime_error);
    EXPECT_THROW(TimeExtensions::TimeStringToFloat("01:02:03.500"), std::out_of_range);
}

TEST(DateTimeExtensionsTest, WeekAndMonthBoundaries) {
    // Unwraps the result directly, so it must be given dates that exist.
    auto at = [](int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromParts(y, m, d, h, mi, s); };
    DateTime sundayAfternoon = at(2026, 3, 15, 15, 30);  // a Sunday
    // Weeks start on Monday by default, so this Sunday belongs to the week of the 9th; with
    // "en-US" it starts its own week. The time of day is cleared.
    EXPECT_EQ(DateTimeExtensions::FirstDayOfWeek(sundayAfternoon), at(2026, 3, 9));
    // The end of the week is its last second, not the following midnight.
    EXPECT_EQ(DateTimeExtensions::LastDayOfWeek(sundayAfternoon), at(2026, 3, 15, 23, 59, 59));
    EXPECT_EQ(DateTimeExtensions::FirstDayOfWeek(sundayAfternoon, "en-US"), at(2026, 3, 15));
    EXPECT_EQ(DateTimeExtensions::FirstDayOfWeek(at(2026, 3, 9, 8)), at(2026, 3, 9));

    EXPECT_EQ(DateTimeExtensions::FirstDayOfMonth(at(2024, 2, 17, 9)), at(2024, 2, 1));
    EXPECT_EQ(DateTimeExtensions::LastDayOfMonth(at(2024, 2, 17, 9)), at(2024, 2, 29));
    EXPECT_EQ(DateTimeExtensions::LastDayOfMonth(at(2023, 2, 1)), at(2023, 2, 28));
    // December must carry into the next year.
    EXPECT_EQ(DateTimeExtensions::FirstDayOfNextMonth(at(2026, 12, 31, 23)), at(2027, 1, 1));
    EXPECT_EQ(DateTimeExtensions::DayOfWeek(at(2026, 3, 15)), 0);
    auto local = *DateTime::FromParts(2026, 3, 15, 10, 0, 0, Engine::DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::FirstDayOfMonth(local).Kind(), Engine::DateTimeKind::Local);
}
