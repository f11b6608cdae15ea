#pragma once
// The catalogue tables and templates of the whole run, the chosen race, and the player's car
// saves: one per car id (0 to the highest body id), loaded when the manager comes to life.
#include <memory>

#include "engine/core/Scene.h"
#include "game/core/AssetCarSave.h"
#include "game/core/CatalogueTables.h"
#include "game/core/GameMode.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class MnAssets : public Utilities::SingletonDD<MnAssets> {
    ROADVEX_TYPE(MnAssets)
public:
    // Car ids are one byte and 255 means none.
    static constexpr int kMaxCars = 255;

    Engine::Prefab baseAvatar;
    std::shared_ptr<DBS0> dbRegions;
    std::shared_ptr<DB0> carSaves = std::make_shared<DB0>();
    std::shared_ptr<DBM1> dbParts;  // type 0 car bodies, type 1 wheels
    std::shared_ptr<DBM0> dbColors, dbLights, dbExhaust, dbTraffic, dbLevels;
    Engine::Ref<AssetMainM> assetLevelArena, assetLevelEndless;
    Engine::Prefab checkpointTrigger, finishTrigger;
    GameMode gameMode;
    AssetCarSave tempCarSave;

    // Rebuilds the car-save table from the player record (and the cars' files).
    void LoadCarSaves();
    // The save of PlayerSave.lastCar, by the table's rules (an unknown id gives the first
    // entry, 255 none).
    AssetCarSave* currentCarSave();
    // Stores the save at its id, saves it, and makes it the player's current car (the wallet
    // record is written with its next save). Refused without a table or beyond its end.
    void setCurrentCarSave(const AssetCarSave& value);
    // 1 + the largest body id of the parts table; 1 without bodies.
    int CarCount() const;

    void Awake() override;
    void OnDisable() override;
};

} // namespace Game
