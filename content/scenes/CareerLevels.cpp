#include "content/scenes/CareerLevels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/CatalogueTables.h"
#include "game/core/MnAssets.h"
#include "game/race/AssetLevel.h"

namespace Content {

const std::vector<RaceScene>& RaceScenes() {
    // Only scenes that are built ("HighwayDay", "HighwayNight"): a button for any other would load nothing.
    static const std::vector<RaceScene> scenes = {{"Highway", {"Day", "Night"}}};
    return scenes;
}

namespace {
// Mission kinds turn by turn: time, overtakes, distance, police; goals grow with the level.
Game::MissionInfo Mission(int n) {
    Game::MissionInfo m;
    m.missionBonus = 500 + 100 * n;
    switch (n % 4) {
    case 0: m.missionTime = 60.0f + 5 * n; break;
    case 1:
        m.missionTime = 60;
        m.overtakes = 5 + n;
        break;
    case 2:
        m.missionTime = 90;
        m.checkPoints = {{500.0f + 50 * n, 15}, {1000.0f + 100 * n, 15}, {1500.0f + 150 * n, 0}};
        break;
    default: m.isPolice = true; break;
    }
    return m;
}
} // namespace

void InstallCareerLevels() {
    static Engine::Ref<Engine::GameObject> root;
    auto* assets = Game::MnAssets::ins();
    if (!assets || (root && assets->dbLevels)) return;
    if (!root) {
        auto* go = Engine::GameObject::Create("Career Levels");
        go->SetActive(false);  // records only: they never wake
        Engine::DontDestroyOnLoad(go);
        root = go;
    }
    auto make = [](const std::string& name, int id, const std::string& scene, const std::string& dayTime, Game::MissionInfo m) {
        auto* go = Engine::GameObject::Create(name, root->transform());
        auto* level = go->AddComponent<Game::AssetLevel>();
        level->id = uint8_t(id);
        level->assetName = name;
        level->scene = scene;
        level->dayTime = dayTime;
        level->missionInfo = std::move(m);
        return level;
    };
    auto levels = std::make_shared<Game::DBM0>();
    const auto& scenes = RaceScenes();
    for (int n = 0; n < 2 * kLevelsPerPage; ++n) {
        const auto& scene = scenes[size_t(n / 5) % scenes.size()];
        levels->assets.emplace_back(make("Level" + std::to_string(n + 1), n, scene.name, scene.dayTimes[size_t(n) % scene.dayTimes.size()], Mission(n)));
    }
    assets->dbLevels = levels;
    assets->assetLevelArena = make("Arena", 200, "", "", Game::MissionInfo{});
    assets->assetLevelEndless = make("Endless", 201, "", "", Game::MissionInfo{});
}

} // namespace Content
