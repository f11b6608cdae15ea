#pragma once
// The endless road: one pooled instance per piece template, laid end to end along z and
// recycled as the race passes. Road triggers ask for the next piece.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "utilities/core/Singleton.h"

namespace Engine {
class Collider;
}

namespace Game {

class Road : public Engine::Component {
    ROADVEX_TYPE(Road)
public:
    float lenght = 0;  // length along z
};

class MnRoad : public Utilities::Singleton<MnRoad> {
    ROADVEX_TYPE(MnRoad)
public:
    static constexpr int kStartPieces = 18;
    std::vector<Engine::Prefab> pieceTemplates;
    std::vector<Engine::Ref<Engine::GameObject>> pool;
    int lastSpawn = 0;
    Engine::Vector3 lastPos{0, 0, -5};

    void Start() override;
    void SetPool();
    void SetScene();
    void SpawnNewRoad();
};

// Lays a piece when a road piece's "RoadBorder" collider enters it.
class RoadMaker : public Engine::Component {
    ROADVEX_TYPE(RoadMaker)
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// Hides the piece whose "RoadBorder" collider enters it, then lays a new one.
class RoadBorder : public Engine::Component {
    ROADVEX_TYPE(RoadBorder)
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// A recycled piece's middle barrier is solid again whenever the piece comes back.
class MidBarrier : public Engine::Component {
    ROADVEX_TYPE(MidBarrier)
public:
    Engine::Ref<Engine::Collider> col;
    void Awake() override;
    void OnEnable() override;
};

} // namespace Game
