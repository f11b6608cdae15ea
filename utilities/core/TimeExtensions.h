#pragma once
// Durations as clock text ("62:05", "01:02:05.50") and back.
#include <optional>
#include <string>
#include <string_view>

namespace Utilities {

class TimeExtensions {
public:
    // The "milliseconds" switch shows hundredths, cut (never rounded up). Nothing for switch
    // combinations that have no layout.
    static std::optional<std::string> FloatToTimeString(float t, bool displayHours = false, bool displayMinutes = true,
                                                        bool displaySeconds = true, bool displayMilliseconds = false);
    // "hh:mm:ss:SSS"; throws std::runtime_error for another length and std::out_of_range when
    // there are fewer than four parts.
    static float TimeStringToFloat(std::string_view timeInStringNotation);
    static std::string ConvertTimeToHour(int intTime);            // hh:mm
    static std::string ConvertTimeToMinute(int intTime);          // mm:ss
    static std::string ConvertTimeToHourAndMinute(int intTime);   // hh:mm:ss
    static std::string ConvertTimeToStringFromMS(int intTime, bool addHours = true);
    static std::string ConvertTimeToDayAndHour(int aTime);        // dd:hh:mm
    // "1 Day 2 Hour"; minutes and seconds are not shown, no plural is formed.
    static std::string ConvertTimeToDayAndHour(int aTime, std::string_view day, std::string_view hour = "Hour");
    // Days never show: a whole day drops out of the hours, a whole hour out of "mm:ss".
    static std::string SecondsToClockString(float aTime, bool addHours = true, bool onlyHourAndMinute = false);
};

} // namespace Utilities
