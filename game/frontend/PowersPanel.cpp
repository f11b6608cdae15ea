/*
 * Shows the tuned car's performance from the temporary save: each bar is the body's base value
 * plus a tenth per upgrade step. It reads the save afresh on each call, so Set has to be called
 * again after an upgrade or a nitro purchase.
 */
#include "game/frontend/PowersPanel.h"

#include <algorithm>
#include <cstdio>

#include "game/core/ArrayEx.h"
#include "game/core/MnAssets.h"
#include "game/race/AssetBody.h"

namespace Game {

namespace {
std::string Fixed(float v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, double(v));
    return buf;
}
} // namespace

void PowersPanel::Set() {
    auto* assets = MnAssets::ins();
    if (!assets) return;
    auto& save = assets->tempCarSave;
    auto* body = assets->dbParts ? dynamic_cast<AssetBody*>(assets->dbParts->GetByID(0, save.id)) : nullptr;
    if (body && !infos.empty() && infos[0]) infos[0]->SetText(body->assetName);
    float fills[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // Without a body, or with too few perfInfos, the base is 0 and the bar shows the upgrades
        // alone.
        float v = body && size_t(i) < body->perfInfos.size() ? body->perfInfos[i].value : 0.0f;
        // A bar holds 0 to 1, so a body past the top shows a full bar, never more than 300 km/h.
        fills[i] = std::clamp(v + 0.1f * ArrayEx::Get(save.upgrades, i), 0.0f, 1.0f);
        if (size_t(i) < sprites.size() && sprites[i]) sprites[i]->fillAmount = fills[i];
    }
    float nos = std::clamp(save.curNos, 0.0f, 1.0f);
    if (spriteNos) spriteNos->fillAmount = nos;
    if (labelNos) labelNos->SetText(Fixed(nos * 100.0f, 1));
    // The first bar is a speed out of 300: a base of 0.5 and two upgrade steps give 0.7, shown as
    // 210 Km/h. The other two are percentages.
    if (labels.size() > 0 && labels[0]) labels[0]->SetText(Fixed(fills[0] * 300.0f, 0) + " Km/h");
    for (size_t i = 1; i < 3 && i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(Fixed(fills[i] * 100.0f, 1));
}

} // namespace Game
