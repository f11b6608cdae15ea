#include "game/race/AssetBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/race/RaceHooks.h"
#include "game/core/MnAssets.h"
#include "game/race/RacingBody.h"

namespace Game {

std::vector<float> AssetBody::Multipliers(const std::vector<float>& upgrades) const {
    std::vector<float> out(kPerfCount);
    for (int i = 0; i < kPerfCount; ++i) {
        float factor = size_t(i) < perfInfos.size() ? perfInfos[size_t(i)].value : 0.0f;
        float upgrade = size_t(i) < upgrades.size() ? upgrades[size_t(i)] : 0.0f;
        out[size_t(i)] = factor + 1 + upgrade * 0.1f;
    }
    return out;
}

RacingBody* AssetBody::Set() {
    Engine::Debug::Log("SetCar");
    auto* car = GetComponentInParent<RacingBody>(true);
    if (!car) {
        // A display car: shown as it is, nothing to tune.
        Engine::Debug::LogWarning(gameObject()->name() + ": no RacingBody above the body, nothing tuned");
        return nullptr;
    }
    // The player's upgrades belong to the local car; another player's car drives on its factors.
    std::vector<float> upgrades;
    if (RaceHooks::ins().IsMine(*car->gameObject()))
        if (auto* assets = MnAssets::Find())
            if (auto* save = assets->currentCarSave(); save && save->upgrades) upgrades = *save->upgrades;
    auto m = Multipliers(upgrades);
    car->Tune(m[0], m[1], m[2]);
    // Tuned first: a car that already started shifts into its first gear on the new table,
    // and that gear's speeds come from the tuned top speed.
    car->SetGearInfos(gearInfos);
    return car;
}

} // namespace Game
