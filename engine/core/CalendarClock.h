#pragma once
// The calendar date the game goes by (daily bonus, wait times). Changing the device's time does
// not move it: the wall time is read once at start and monotonic time is added to it. On the
// virtual clock it is a start date (the --date option, else the wall time at start) plus the
// virtual time, so tests and headless runs see the same dates every time.
#include <optional>

#include "engine/serialization/DateTime.h"

namespace Engine {

class CalendarClock {
public:
    static DateTime Now();
    // The date the clock starts from; nothing returns to the wall time at start. Takes effect
    // from the next read.
    static void SetStartDate(std::optional<DateTime> date);
};

} // namespace Engine
