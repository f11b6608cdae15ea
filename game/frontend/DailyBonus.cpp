/*
 * Measures the time since the last claim, updates the series, pays it out and shows a message.
 */
#include "game/frontend/DailyBonus.h"

#include "engine/core/CalendarClock.h"
#include "engine/core/Localization.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"

namespace Game {

bool DailyBonus::Claim() {
    auto* wallet = MnPlayer::ins();
    if (!wallet) return false;
    auto& save = wallet->playerSave;
    Engine::DateTime now = Engine::CalendarClock::Now();
    double days = double(now.Ticks()) / double(Engine::DateTime::TicksPerDay) -
                  double(save.dailyT.Ticks()) / double(Engine::DateTime::TicksPerDay);
    MnDebug::Log("Days Diff: " + std::to_string(days));
    // Elapsed time counts, not calendar dates: 23:00 to 01:00 pays nothing. After a series of 3, a
    // gap of 1.5 days pays 4 x 500 = 2000, and 2.5 days pays 500.
    if (days <= 1) return false;
    if (days > 2) save.dailySerie = 0;
    save.dailySerie += 1;
    save.dailyT = now;
    wallet->AddCash(save.dailySerie * 500, false, 0, true);
    if (auto* popup = MnPopup::Find())
        popup->ShowMessage(Engine::Localization::Get("DailyBonus"),
                           Engine::Localization::GetFormat("Earned0DailyBonus", std::to_string(save.dailySerie) + " x 500"));
    return true;
}

} // namespace Game
