/*
 * Builds a table with one save per car id and reads or replaces the entry of the player's current
 * car. CarCount sizes the table from the highest body id, so unused ids below it get a slot too
 * and each save sits at the index of its id. Awake fills the table and OnDisable empties it.
 */
#include "game/core/MnAssets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"

namespace Game {

void MnAssets::Awake() {
    SingletonDD<MnAssets>::Awake();
    LoadCarSaves();
}

void MnAssets::OnDisable() {
    if (carSaves) carSaves->assets.clear();
}

int MnAssets::CarCount() const {
    // Starting at -1 turns "no bodies" into 0, which the clamp lifts to 1; bodies 0 and 4 alone
    // give 5 slots.
    int largest = -1;
    if (auto* bodies = dbParts ? dbParts->Table(0) : nullptr)
        for (auto& body : bodies->assets)
            if (body) largest = std::max<int>(largest, body->id);
    // 255 is "no car", so ids stop at 254.
    return std::clamp(largest + 1, 1, kMaxCars);
}

void MnAssets::LoadCarSaves() {
    MnDebug::Log("LoadCarSaves");
    if (!carSaves) return;
    int n = CarCount();
    std::vector<std::shared_ptr<AssetMain>> saves;
    saves.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        auto save = std::make_shared<AssetCarSave>(static_cast<uint8_t>(i));
        save->Load();
        saves.push_back(std::move(save));
    }
    carSaves->assets = std::move(saves);
}

AssetCarSave* MnAssets::currentCarSave() {
    if (!carSaves) return nullptr;
    auto* player = MnPlayer::Find();
    // Without a player manager the id comes from a newly loaded PlayerSave.
    uint8_t lastCar = player ? player->playerSave.lastCar : PlayerSave().Load().lastCar;
    return dynamic_cast<AssetCarSave*>(carSaves->GetByID(lastCar));
}

void MnAssets::setCurrentCarSave(const AssetCarSave& value) {
    if (!carSaves) return;
    if (value.id >= carSaves->assets.size()) {
        Engine::Debug::LogError("MnAssets: no car save slot for car " + std::to_string(value.id) + " in a table of " +
                                std::to_string(carSaves->assets.size()));
        return;
    }
    // The table gets its own copy, so later changes to the caller's object do not reach it.
    auto save = std::make_shared<AssetCarSave>(value);
    carSaves->assets[value.id] = save;
    save->Save(false);
    if (auto* player = MnPlayer::Find()) player->playerSave.lastCar = value.id;
}

} // namespace Game
