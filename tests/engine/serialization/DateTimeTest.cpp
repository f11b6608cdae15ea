#include "engine/serialization/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

TEST(DateTime, IsoTextRoundTripsEveryKindIncludingTheZeroDate) {
    auto local = *DateTime::FromParts(2024, 2, 29, 23, 59, 58, DateTimeKind::Local);
    struct Case { DateTime value; const char* prefix; } cases[] = {
        {DateTime::Zero(), "0001-01-01T00:00:00"},
        {*DateTime::FromParts(2026, 12, 30, 7, 5, 9, DateTimeKind::Utc), "2026-12-30T07:05:09Z"},
        {DateTime(DateTime::FromParts(1999, 1, 2)->Ticks() + 1234500, DateTimeKind::Unspecified),
         "1999-01-02T00:00:00.12345"},
        {local, "2024-02-29T23:59:58"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Unspecified), "9999-12-31T23:59:59.9999999"},
    };
    for (auto& c : cases) {
        std::string text = c.value.ToIso8601();
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << text;
        auto back = DateTime::FromIso8601(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, c.value) << text;
    }
    EXPECT_EQ(DateTime::Zero().ToIso8601(), "0001-01-01T00:00:00");
    // Local times carry their offset.
    std::string lt = local.ToIso8601();
    EXPECT_TRUE(lt.size() == 25 && (lt[19] == '+' || lt[19] == '-')) << lt;
}

TEST(DateTime, ForeignOffsetsConvertToLocalWallTime) {
    const char* tz = std::getenv("TZ");
    std::string saved = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    auto t = DateTime::FromIso8601("2025-06-01T12:00:00+02:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Kind(), DateTimeKind::Local);
    EXPECT_EQ(t->Hour(), 10);
    if (tz) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST(DateTime, RejectsMalformedText) {
    for (const char* bad : {"", "2025", "2025-13-01", "2025-02-30", "2025-01-01T25:00", "2025-01-01T10:00:00+2",
                            "2025-01-01X", "2025-01-01T10:00:00.", "0000-01-01", "2025-01-01T10:00:00+02:00junk"})
        EXPECT_FALSE(DateTime::FromIso8601(bad)) << bad;
}

TEST(DateTime, BinaryFormKeepsTicksAndKind) {
    for (auto kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime d(DateTime::FromParts(2020, 5, 6, 7, 8, 9)->Ticks() + 42, kind);
        EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d);
    }
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1)) << "beyond year 9999";
}
