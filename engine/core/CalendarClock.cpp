/*
 * Answers the current date as a start date plus elapsed time. The first read after a reset or a
 * new start date fixes the start, and the elapsed part comes from the virtual or the steady clock.
 */
#include "engine/core/CalendarClock.h"

#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
struct State {
    std::optional<DateTime> startDate;
    std::optional<DateTime> start;
    std::chrono::steady_clock::time_point startSteady;
    double startVirtual = 0;
};

State& state() {
    static State s;
    // Runs once, on first use. The handler clears only the fixed start, so a chosen startDate
    // survives a reset.
    static const bool hooked = [] {
        Runtime::AddResetHandler([] {
            // A new runtime starts the clock again from the chosen date.
            state().start.reset();
        });
        return true;
    }();
    (void)hooked;
    return s;
}
} // namespace

void CalendarClock::SetStartDate(std::optional<DateTime> date) {
    auto& s = state();
    s.startDate = date;
    s.start.reset();
}

DateTime CalendarClock::Now() {
    auto& s = state();
    bool virtualClock = Runtime::Options().clock == ClockMode::Virtual;
    if (!s.start) {
        s.start = s.startDate ? *s.startDate : DateTime::Now();
        s.startSteady = std::chrono::steady_clock::now();
        s.startVirtual = Time::realtimeSinceStartupAsDouble();
    }
    double elapsed = virtualClock ? Time::realtimeSinceStartupAsDouble() - s.startVirtual
                                  : std::chrono::duration<double>(std::chrono::steady_clock::now() - s.startSteady).count();
    // Negative elapsed time counts as zero: a start of 10:00 with -2 seconds still gives 10:00.
    return s.start->AddSeconds(elapsed < 0 ? 0 : elapsed);
}

} // namespace Engine
