#pragma once
// The level tables (assets/Levels/Levels.json): career levels, the endless and the arena level,
// read into the asset manager's level records. A broken row is logged and left out.
#include <vector>

#include "engine/core/Json.h"

namespace Engine {
class GameObject;
}

namespace Game {
class AssetLevel;
}

namespace Content {

struct LevelTables {
    std::vector<Game::AssetLevel*> career;
    Game::AssetLevel* endless = nullptr;
    Game::AssetLevel* arena = nullptr;
};

// Builds the records as components under `root` (a hidden object); rows that do not read are
// logged once each and skipped.
LevelTables ParseLevelTables(const Engine::Json& json, Engine::GameObject* root);
// Rows of the shipped career table that read.
int CareerLevelCount();
// Loads the shipped tables into MnAssets (once per run).
void InstallLevelTables(const Engine::Json* table = nullptr);

} // namespace Content
