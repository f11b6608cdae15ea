#pragma once
// One renderer material slot with its own night and day emission colours (the cockpit holds
// an array of them and sets them with one call).
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace Engine {
class MeshRenderer;
class MaterialPropertyBlock;
} // namespace Engine

namespace Game {

struct EmissionChange {
    int materialIndex = 0;
    bool sharedMaterial = false;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Color colorNight = Engine::Color::white();
    Engine::Color colorDay = Engine::Color::black();

    // true: night colour. With a block, the block carries the colour to the slot.
    void SetEmissions(bool value, Engine::MaterialPropertyBlock* block = nullptr) const;
};

} // namespace Game
