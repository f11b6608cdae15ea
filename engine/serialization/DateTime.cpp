/*
 * Converts between tick counts, calendar dates, time zones, ISO 8601 text and the 64-bit binary
 * form. Dates go through day numbers counted from 1970, which kDaysTo1970 shifts to the year-1
 * origin of the ticks. Zone conversions ask the C library for the offset at a given instant and
 * use 0 outside the range it is asked about. Parsers return nothing on bad input, while arithmetic
 * and zone conversions clamp to the valid tick range.
 */
#include "engine/serialization/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {

constexpr int64_t kDaysTo1970 = 719162;  // 0001-01-01 to 1970-01-01

// Days since 1970-01-01 in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the previous year, which puts the leap day
    // at the very end of a year.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The adjustment for negative years makes the division
    // round down instead of towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the year counted from 1 March; the 153/5 formula gives the days before a month: 0 for
    // March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4, year 369 of the era and day
// 306 from March, and so 1 January 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(y + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Offset of local time from UTC (seconds) at a UTC instant; 0 where time_t cannot say.
long LocalOffsetAtUtc(int64_t utcTicks) {
    int64_t secs = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    if (secs < 0 || secs > 32503680000LL) return 0;  // 1970..3000
    std::time_t t = std::time_t(secs);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

// Offset that applies to a local wall time; found by converting it back through mktime.
long LocalOffsetAtWall(int64_t wallTicks) {
    int64_t secs = (wallTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    // The one-day margin keeps the shifted instant below from falling before 1970.
    if (secs < 86400 || secs > 32503680000LL) return 0;
    // The first lookup reads the wall time as if it were UTC; the second uses the instant that
    // guess leads to. If clocks go from +1 to +2 at 01:00 UTC, wall time 01:30 first gives +2,
    // then 23:30 UTC the day before gives the right +1.
    long guess = LocalOffsetAtUtc(wallTicks);
    long second = LocalOffsetAtUtc(wallTicks - int64_t(guess) * DateTime::TicksPerSecond);
    return second;
}

int64_t NowUtcTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

// Reads exactly `n` digits with no sign or spaces; `out` is left alone on failure.
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
    if (at + n > s.size()) return false;
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

} // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // The month is checked before DaysInMonth, which uses it as an array index. 29 February 2023
    // is refused here, as is a leap second of 60.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) + kDaysTo1970;
    int64_t ticks = days * TicksPerDay + (int64_t(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() { return DateTime(NowUtcTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, y, m, d);
    return d;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to whole ticks and clamps while still a double, because converting an out-of-range
    // double to an integer is undefined.
    double t = double(ticks_) + std::round(seconds * double(TicksPerSecond));
    if (t < 0) t = 0;
    if (t > double(MaxTicks)) return DateTime(MaxTicks, kind_);
    return DateTime(int64_t(t), kind_);
}

// An unspecified time is taken as UTC here, whereas ToUtc takes it as local wall time.
DateTime DateTime::ToLocal() const {
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t t = ticks_ + int64_t(LocalOffsetAtUtc(ticks_)) * TicksPerSecond;
    if (t < 0) t = 0;
    if (t > MaxTicks) t = MaxTicks;
    return DateTime(t, DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    int64_t t = ticks_ - int64_t(LocalOffsetAtWall(ticks_)) * TicksPerSecond;
    if (t < 0) t = 0;
    if (t > MaxTicks) t = MaxTicks;
    return DateTime(t, DateTimeKind::Utc);
}

std::string DateTime::ToIso8601() const {
    int y, mo, d;
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, y, mo, d);
    int64_t inDay = ticks_ % TicksPerDay;
    int h = int(inDay / (3600 * TicksPerSecond));
    int mi = int(inDay / (60 * TicksPerSecond) % 60);
    int s = int(inDay / TicksPerSecond % 60);
    int frac = int(inDay % TicksPerSecond);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, h, mi, s);
    std::string out(buf, size_t(n));
    if (frac != 0) {
        std::snprintf(buf, sizeof buf, ".%07d", frac);
        // The fraction is not zero, so the loop stops at a digit: 5000000 ticks give ".5000000",
        // then ".5".
        std::string f(buf);
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        long off = LocalOffsetAtWall(ticks_);
        char sign = off < 0 ? '-' : '+';
        // Splitting the magnitude keeps the sign out of the minutes: -12600 seconds is written as
        // "-03:30".
        long a = off < 0 ? -off : off;
        std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", sign, a / 3600, a / 60 % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::FromIso8601(std::string_view s) {
    int y, mo, d, h = 0, mi = 0, sec = 0;
    // The length test comes before s[4] and s[7] are read. A date alone is enough; the time then
    // stays at midnight.
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d))
        return std::nullopt;
    size_t at = 10;
    int64_t frac = 0;
    if (at < s.size() && (s[at] == 'T' || s[at] == ' ')) {
        if (!Digits(s, at + 1, 2, h) || at + 3 >= s.size() || s[at + 3] != ':' || !Digits(s, at + 4, 2, mi))
            return std::nullopt;
        at += 6;
        if (at < s.size() && s[at] == ':') {
            if (!Digits(s, at + 1, 2, sec)) return std::nullopt;
            at += 3;
            if (at < s.size() && s[at] == '.') {
                ++at;
                // The first digit is worth a tenth of a second in ticks: ".25" adds 2000000 and
                // 500000.
                int64_t scale = TicksPerSecond / 10;
                size_t start = at;
                while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
                    frac += (s[at] - '0') * scale;  // digits past the seventh fall away
                    scale /= 10;
                    ++at;
                }
                if (at == start) return std::nullopt;
            }
        }
    }
    auto base = FromParts(y, mo, d, h, mi, sec);
    if (!base) return std::nullopt;
    int64_t wall = base->Ticks() + frac;
    // Without a zone suffix the kind stays unspecified.
    if (at == s.size()) return DateTime(wall, DateTimeKind::Unspecified);
    if (s[at] == 'Z' && at + 1 == s.size()) return DateTime(wall, DateTimeKind::Utc);
    if (s[at] == '+' || s[at] == '-') {
        int oh, om;
        if (!Digits(s, at + 1, 2, oh)) return std::nullopt;
        size_t mAt = at + 3;
        // The colon is optional, so "+0200" and "+02:00" both parse, but nothing may follow the
        // minutes.
        if (mAt < s.size() && s[mAt] == ':') ++mAt;
        if (!Digits(s, mAt, 2, om) || mAt + 2 != s.size() || oh > 14 || om > 59) return std::nullopt;
        int64_t offset = (int64_t(oh) * 3600 + om * 60) * TicksPerSecond * (s[at] == '-' ? -1 : 1);
        // Our own writes carry the local offset of their wall time: keep the wall time as it was
        // (outside time_t, as for the zero date, that offset is 0).
        if (offset == int64_t(LocalOffsetAtWall(wall)) * TicksPerSecond) return DateTime(wall, DateTimeKind::Local);
        // A foreign offset is converted to this machine's zone: 12:00+02:00 is 10:00 UTC and
        // becomes 11:00 where local time is +01:00.
        int64_t utc = wall - offset;
        if (utc < 0 || utc > MaxTicks) return std::nullopt;
        int64_t local = utc + int64_t(LocalOffsetAtUtc(utc)) * TicksPerSecond;
        if (local < 0 || local > MaxTicks) local = utc;
        return DateTime(local, DateTimeKind::Local);
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::FromBinary(int64_t raw) {
    // Unsigned, so that the shift brings in zeros: local kinds set the top bit and would otherwise
    // be negative.
    uint64_t u = uint64_t(raw);
    int64_t ticks = int64_t(u & 0x3FFFFFFFFFFFFFFFull);
    unsigned kind = unsigned(u >> 62);
    if (ticks > MaxTicks) return std::nullopt;
    // Kind 3 is the ambiguous-daylight form of local time.
    return DateTime(ticks, kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local);
}

} // namespace Engine
