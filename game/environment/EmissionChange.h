#pragma once
// One renderer's emissive material slot with its day and night colours.
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace Engine {
class MaterialPropertyBlock;
class MeshRenderer;
}

namespace Game {

struct EmissionChange {
    int materialIndex = 0;
    bool sharedMaterial = false;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Color colorNight;
    Engine::Color colorDay;

    // Night colour for true, day colour for false, into "_EmissionColor".
    void SetEmissions(bool value, Engine::MaterialPropertyBlock* block) const;
};

} // namespace Game
