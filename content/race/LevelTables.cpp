/*
 * Turns the level table's JSON into AssetLevel components on hidden objects and hands them to the
 * asset manager. ParseLevelTables does the reading for both users: InstallLevelTables keeps the
 * records for the whole run, while CareerLevelCount builds them under a temporary root just to
 * count them. A row is checked in full before its object is made, so a rejected row leaves nothing
 * behind.
 */
#include "content/race/LevelTables.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/core/CatalogueTables.h"
#include "game/core/MnAssets.h"
#include "game/race/MnMission.h"

using namespace Engine;

namespace Content {

namespace {
bool ReadMission(const Json& j, Game::MissionInfo& out) {
    if (!j.is_object()) return false;
    const char* ctx = "Levels";
    JsonRead(j, "missionBonus", out.missionBonus, ctx);
    JsonRead(j, "missionTime", out.missionTime, ctx);
    JsonRead(j, "overtakes", out.overtakes, ctx);
    JsonRead(j, "isPolice", out.isPolice, ctx);
    if (auto it = j.find("checkPoints"); it != j.end()) {
        if (!it->is_array()) return false;
        for (auto& c : *it) {
            // A checkpoint must have a numeric distance, while its bonus time may be missing. One
            // bad checkpoint rejects the mission, and with it the whole level.
            if (!c.is_object() || !c.contains("distance") || !c["distance"].is_number()) return false;
            Game::Checkpoint cp;
            JsonRead(c, "distance", cp.distance, ctx);
            JsonRead(c, "bonusTime", cp.bonusTime, ctx);
            out.checkPoints.push_back(cp);
        }
    }
    return out.missionTime >= 0 && out.overtakes >= 0;
}

Game::AssetLevel* ReadLevel(const Json& j, GameObject* root, const std::string& where) {
    Game::MissionInfo info;
    int id = -1;
    // The order of the tests matters: the row must be an object before its keys are read, and
    // missionInfo must exist before it is looked up. The id is stored in one byte, so 256 would
    // turn into 0 without the upper limit.
    if (!j.is_object() || !JsonRead(j, "id", id, "Levels") || id < 0 || id > 255 || !j.contains("missionInfo") ||
        !ReadMission(j["missionInfo"], info)) {
        Debug::LogError("Levels: " + where + " does not read; left out");
        return nullptr;
    }
    auto* go = GameObject::Create(where, root->transform());
    auto* level = go->AddComponent<Game::AssetLevel>();
    level->id = static_cast<uint8_t>(id);
    JsonRead(j, "assetName", level->assetName, "Levels");
    JsonRead(j, "scene", level->scene, "Levels");
    JsonRead(j, "dayTime", level->dayTime, "Levels");
    level->missionInfo = std::move(info);
    return level;
}
} // namespace

LevelTables ParseLevelTables(const Json& json, GameObject* root) {
    LevelTables out;
    if (!json.is_object()) {
        Debug::LogError("Levels: the table is not an object; no levels");
        return out;
    }
    if (auto it = json.find("career"); it != json.end() && it->is_array()) {
        // Rejected rows leave no gap: if row 1 of three fails, career[1] holds row 2. A position
        // in the list is therefore not always the row number in the file.
        for (size_t i = 0; i < it->size(); ++i)
            if (auto* l = ReadLevel((*it)[i], root, "career row " + std::to_string(i))) out.career.push_back(l);
    } else {
        Debug::LogError("Levels: no career table");
    }
    if (json.contains("endless")) out.endless = ReadLevel(json["endless"], root, "endless");
    if (json.contains("arena")) out.arena = ReadLevel(json["arena"], root, "arena");
    return out;
}

int CareerLevelCount() {
    auto json = Resources::LoadJson("Levels/Levels");
    if (!json) return 0;
    // The root is inactive, so the records never wake, and it is destroyed before returning. Only
    // the count may leave this function, as the level pointers die with the root.
    auto* scratch = GameObject::Create("Level Count");
    scratch->SetActive(false);
    int n = static_cast<int>(ParseLevelTables(*json, scratch).career.size());
    Object::DestroyImmediate(scratch);
    return n;
}

void InstallLevelTables(const Json* table) {
    auto* assets = Game::MnAssets::ins();
    // The first filled table wins. A race start can install its own table, and the later call from
    // the race scene then returns here without replacing it.
    if (!assets || (assets->dbLevels && !assets->dbLevels->assets.empty())) return;
    auto* root = GameObject::Create("Level Catalogue");
    root->SetActive(false);  // records only
    // The asset manager refers to these records across scene loads, so their root must outlive the
    // scene that made it.
    DontDestroyOnLoad(root);
    auto json = table ? std::optional<Json>(*table) : Resources::LoadJson("Levels/Levels");
    if (!json) {
        Debug::LogError("Levels: assets/Levels/Levels.json did not load; the races run without goals");
        return;
    }
    LevelTables t = ParseLevelTables(*json, root);
    auto levels = std::make_shared<Game::DBM0>();
    for (auto* l : t.career) levels->assets.emplace_back(l);
    assets->dbLevels = levels;
    assets->assetLevelEndless.Reset(t.endless);
    assets->assetLevelArena.Reset(t.arena);
}

} // namespace Content
