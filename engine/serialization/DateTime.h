#pragma once
// A calendar date and time in 100 ns ticks from 0001-01-01 00:00, with a kind (local, UTC or
// unspecified). Saves keep wall-clock ticks, so dates far outside time_t (the zero date) survive.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    // Nothing for a date that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local wall time
    static DateTime UtcNow();
    static constexpr DateTime Zero() { return DateTime(); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(ticks_ / (3600 * TicksPerSecond) % 24); }
    int Minute() const { return int(ticks_ / (60 * TicksPerSecond) % 60); }
    int Second() const { return int(ticks_ / TicksPerSecond % 60); }

    DateTime AddSeconds(double seconds) const;
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    // ISO 8601: local times carry their offset ("+02:00"), UTC ends in "Z", unspecified has neither.
    std::string ToIso8601() const;
    static std::optional<DateTime> FromIso8601(std::string_view text);

    // The 64-bit form of the binary record format: ticks in the low 62 bits, the kind above.
    constexpr int64_t ToBinary() const { return int64_t(uint64_t(ticks_) | (uint64_t(kind_) << 62)); }
    static std::optional<DateTime> FromBinary(int64_t raw);

    // Compared by ticks, as the game compares its wall-clock times.
    constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_ && kind_ == o.kind_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace Engine
