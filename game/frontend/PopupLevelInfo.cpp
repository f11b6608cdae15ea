/*
 * Fills the popup from the wallet's last car and current level each time it is enabled. Refresh
 * looks the level up by index and MissionText turns its mission into one localised line.
 */
#include "game/frontend/PopupLevelInfo.h"

#include <cstdio>

#include "engine/core/Localization.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/CarImage.h"
#include "game/race/AssetLevel.h"

namespace Game {

namespace {
// Numbers as the invariant culture writes them, whatever the locale.
std::string Number(double v, int decimals = -1) {
    // Without a decimal count, %g drops trailing zeros: 90.0 gives "90" and 7.5 gives "7.5".
    char buf[64];
    if (decimals >= 0) std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    else std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
} // namespace

std::string PopupLevelInfo::MissionText(const MissionInfo& info) {
    using Engine::Localization;
    // The order decides for mixed missions: a police mission that also has overtakes shows the
    // police line.
    if (info.isPolice) return Localization::Get("RunFromPolice");
    if (info.overtakes > 0) return Localization::GetFormat("Overtake1In0Secs", Number(info.missionTime), std::to_string(info.overtakes));
    // The last checkpoint gives the length of the drive: a distance of 250 becomes 2.5 in the
    // text.
    if (!info.checkPoints.empty())
        return Localization::GetFormat("Drive1KmIn0Secs", Number(info.missionTime), Number(info.checkPoints.back().distance * 0.01, 1));
    return Localization::Get("FinishInTime");
}

void PopupLevelInfo::Refresh() {
    auto* assets = MnAssets::Find();
    auto* wallet = MnPlayer::Find();
    if (!assets || !wallet) return;
    // The car is shown before the level checks, so it appears even when no valid level is found.
    CarImage::Show(wallet->playerSave.lastCar, carSprite.Get(), carName.Get());
    if (!assets->dbLevels) return;
    int index = wallet->levelSave.curLevel;
    if (index < 0 || index >= int(assets->dbLevels->assets.size())) return;
    auto* level = dynamic_cast<AssetLevel*>(assets->dbLevels->GetByIndex(index));
    if (!level) return;
    if (rewardLabel) rewardLabel->SetText(std::to_string(level->missionInfo.missionBonus));
    if (missionInfoLabel) missionInfoLabel->SetText(MissionText(level->missionInfo));
}

} // namespace Game
