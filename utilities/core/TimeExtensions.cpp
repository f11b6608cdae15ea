/*
 * Turns durations into clock text and reads one fixed text form back into seconds.
 * SecondsToClockString and the day and hour texts cut their value through Span, which works in
 * whole milliseconds; FloatToTimeString does its own arithmetic on the float so it can also show
 * hundredths. The ConvertTime helpers for plain clock text only choose the layout switches of
 * SecondsToClockString. Nothing here keeps state, so calls can come in any order.
 */
#include "utilities/core/TimeExtensions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "utilities/core/NumberFormat.h"

namespace Utilities {

namespace {
std::string Two(long long v) { return NumberFormat::Format(v, "D2"); }

// A span cut into days, hours within the day, minutes and seconds (all truncated, sign kept).
struct Span {
    // Only days is unbounded; the others are remainders within the next larger unit. 90061000 ms
    // gives 1 day, 1 hour, 1 minute and 1 second.
    long long days, hours, minutes, seconds;
    static Span FromMilliseconds(long long ms) {
        return {ms / 86400000, (ms / 3600000) % 24, (ms / 60000) % 60, (ms / 1000) % 60};
    }
    // Rounds to the nearest millisecond before the units are cut, so 59.9996 s becomes 60000 ms
    // and shows as a full minute.
    static Span FromSeconds(double s) { return FromMilliseconds(std::llround(s * 1000.0)); }
};

// The number must use up the whole piece. An empty piece or one like "5x" counts as 0 instead of
// failing.
float ParsePart(std::string_view s) {
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return 0;
    return v;
}
} // namespace

// Without hours the minutes run on past 59: 3725 s gives "62:05", but "01:02:05" with hours.
// Seconds shown alone still wrap at 60, so 75 s gives "15".
std::optional<std::string> TimeExtensions::FloatToTimeString(float t, bool H, bool M, bool S, bool F) {
    long long s = static_cast<long long>(t);
    long long hours = s / 3600, totalMinutes = s / 60, minutes = totalMinutes % 60, seconds = s % 60;
    // The remainder by 100 leaves the part below one second: 65.5 s is 6550 hundredths, which
    // leaves 50.
    long long hundredths = static_cast<long long>(std::floor(std::fmod(t * 100.0f, 100.0f)));
    auto z = [](long long v) { return NumberFormat::Format(v, "00"); };
    if (H && M && S && F) return z(hours) + ":" + z(minutes) + ":" + z(seconds) + "." + Two(hundredths);
    if (!H && M && S && F) return z(totalMinutes) + ":" + z(seconds) + "." + Two(hundredths);
    if (!H && !M && S && F) return Two(seconds) + "." + Two(hundredths);
    if (!H && !M && S && !F) return z(seconds);
    if (H && M && S && !F) return z(hours) + ":" + z(minutes) + ":" + z(seconds);
    if (!H && M && S && !F) return z(totalMinutes) + ":" + z(seconds);
    return std::nullopt;
}

float TimeExtensions::TimeStringToFloat(std::string_view text) {
    if (text.size() != 12)
        throw std::runtime_error("The time in the TimeStringToFloat method must be specified using a hh:mm:ss:SSS syntax");
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(':', start)) != std::string_view::npos; start = at + 1) parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    // Twelve characters may still hold too few colons, and parts[3] below would then read past the
    // end. Parts after the fourth are ignored.
    if (parts.size() < 4) throw std::out_of_range("The time needs four parts separated by ':'");
    // The last part counts thousandths: "01:02:05:500" gives 3600 + 120 + 5 + 0.5 = 3725.5.
    return ParsePart(parts[0]) * 3600.0f + ParsePart(parts[1]) * 60.0f + ParsePart(parts[2]) + ParsePart(parts[3]) / 1000.0f;
}

std::string TimeExtensions::ConvertTimeToHour(int intTime) { return SecondsToClockString(static_cast<float>(intTime), false, true); }
std::string TimeExtensions::ConvertTimeToMinute(int intTime) { return SecondsToClockString(static_cast<float>(intTime), false, false); }
std::string TimeExtensions::ConvertTimeToHourAndMinute(int intTime) { return SecondsToClockString(static_cast<float>(intTime), true, false); }

std::string TimeExtensions::ConvertTimeToStringFromMS(int intTime, bool addHours) {
    return SecondsToClockString(static_cast<float>(intTime * 0.001), addHours, false);
}

std::string TimeExtensions::ConvertTimeToDayAndHour(int aTime) {
    Span span = Span::FromSeconds(aTime);
    return Two(span.days) + ":" + Two(span.hours) + ":" + Two(span.minutes);
}

std::string TimeExtensions::ConvertTimeToDayAndHour(int aTime, std::string_view day, std::string_view hour) {
    Span span = Span::FromSeconds(aTime);
    std::string text;
    if (span.days > 0) text = std::to_string(span.days) + " " + std::string(day);
    // A whole number of days ends here without a trailing space, and less than one hour gives an
    // empty text.
    if (span.hours <= 0) return text;
    if (span.days > 0) text += " ";
    return text + std::to_string(span.hours) + " " + std::string(hour);
}

// onlyHourAndMinute wins over addHours. 3725 s gives "01:02" with it, otherwise "01:02:05" with
// hours and "02:05" without.
std::string TimeExtensions::SecondsToClockString(float aTime, bool addHours, bool onlyHourAndMinute) {
    Span span = Span::FromSeconds(aTime);
    if (onlyHourAndMinute) return Two(span.hours) + ":" + Two(span.minutes);
    if (addHours) return Two(span.hours) + ":" + Two(span.minutes) + ":" + Two(span.seconds);
    return Two(span.minutes) + ":" + Two(span.seconds);
}

} // namespace Utilities
