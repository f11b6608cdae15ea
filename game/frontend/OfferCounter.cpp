/*
 * Counts down in unscaled time, so a changed time scale does not slow it, and rewrites the label
 * on every update.
 */
#include "game/frontend/OfferCounter.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace Game {

std::string OfferCounter::Format(double seconds) {
    // Negative time shows as 00:00:00, and 3,725.9 s is cut to 3,725 and shows as 01:02:05.
    long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

void OfferCounter::Update() {
    timer_ -= Engine::Time::unscaledDeltaTime();
    if (label) label->SetText(Format(timer_));
    if (timer_ < 100) timer_ = 10000;
}

} // namespace Game
