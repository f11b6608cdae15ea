#pragma once
// A car catalogue of plain bodies under a fresh MnAssets, and a played car's save, for the
// benches that rebuild car saves.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/AssetCarSave.h"
#include "game/core/MnAssets.h"

inline Game::MnAssets* BenchCatalogue(int bodies) {
    Engine::ActivationBatch batch;
    auto* go = Engine::GameObject::Create("Assets");
    auto* assets = go->AddComponent<Game::MnAssets>();
    assets->dbParts = std::make_shared<Game::DBM1>();
    auto table = std::make_shared<Game::DBM0>();
    for (int id = 0; id < bodies; ++id) {
        auto* body = Engine::GameObject::Create("Body", go->transform())->AddComponent<Game::AssetMainM>();
        body->id = static_cast<uint8_t>(id);
        table->assets.emplace_back(body);
    }
    assets->dbParts->db0.push_back(table);
    return assets;
}

// A car driven before: all wheels, three upgrades.
inline Game::AssetCarSave BenchPlayedCar(int id, bool owned) {
    Game::AssetCarSave car(static_cast<uint8_t>(id));
    car.owned = owned;
    car.wheels = std::vector<bool>(8, true);
    car.upgrades = std::vector<float>{1, 2, 3};
    return car;
}
