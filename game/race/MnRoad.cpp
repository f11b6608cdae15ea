/*
 * Builds the pool of road pieces, lays the first stretch, then moves pieces to the front as
 * triggers fire. lastSpawn and lastPos carry the state between calls: which piece goes next and
 * where it lands.
 */
#include "game/race/MnRoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/MnWorld.h"

namespace Game {

void MnRoad::Start() {
    SetPool();
    SetScene();
}

void MnRoad::SetPool() {
    if (pieceTemplates.size() < static_cast<size_t>(kStartPieces))
        Engine::Debug::LogError("MnRoad: " + std::to_string(pieceTemplates.size()) + " road pieces for " +
                                std::to_string(kStartPieces) + " places; the road will start ahead of the car");
    auto* world = MnWorld::ins();
    pool.clear();
    for (auto& t : pieceTemplates) {
        Engine::GameObject* go = Engine::Instantiate(t, world ? world->transform() : nullptr);
        if (go) go->SetActive(false);
        pool.emplace_back(go);
    }
}

void MnRoad::SetScene() {
    // With only 10 pieces, calls 11 to 18 would move the first eight again, and the road would
    // begin at the ninth place.
    for (int i = 0; i < kStartPieces; ++i) SpawnNewRoad();
}

void MnRoad::SpawnNewRoad() {
    if (pool.empty()) return;
    lastSpawn %= static_cast<int>(pool.size());
    Engine::GameObject* piece = pool[lastSpawn].Get();
    if (piece) {
        piece->transform()->SetLocalPosition(lastPos);
        piece->SetActive(true);
        // The next piece starts where this one ends: lengths of 10 give z -5, 5, 15.
        if (auto* road = piece->GetComponent<Road>()) lastPos.z += road->lenght;
    }
    lastSpawn = (lastSpawn + 1) % static_cast<int>(pool.size());
}

void RoadMaker::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->name() != "RoadBorder") return;
    if (auto* road = MnRoad::ins()) road->SpawnNewRoad();
}

void RoadBorder::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->name() != "RoadBorder") return;
    // Hide first, then spawn: if this piece is next in turn, the spawn must be the one to show it
    // again.
    if (auto* piece = other.GetComponentInParent<Road>(true)) piece->gameObject()->SetActive(false);
    if (auto* road = MnRoad::ins()) road->SpawnNewRoad();
}

void MidBarrier::Awake() { col.Reset(GetComponent<Engine::Collider>()); }

void MidBarrier::OnEnable() {
    if (col) col->SetEnabled(true);
}

} // namespace Game
