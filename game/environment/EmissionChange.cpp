#include "game/environment/EmissionChange.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void EmissionChange::SetEmissions(bool value, Engine::MaterialPropertyBlock* block) const {
    if (!meshRenderer) return;
    Engine::Color color = value ? colorNight : colorDay;
    if (materialIndex < 0) return;
    size_t slot = size_t(materialIndex);
    if (sharedMaterial) {
        const auto& shared = meshRenderer->sharedMaterials();
        if (slot < shared.size() && shared[slot]) shared[slot]->SetColor("_EmissionColor", color);
        return;
    }
    if (block) {
        block->SetColor("_EmissionColor", color);
        meshRenderer->SetPropertyBlock(*block, materialIndex);
        return;
    }
    const auto& own = meshRenderer->materials();
    if (slot < own.size() && own[slot]) own[slot]->SetColor("_EmissionColor", color);
}

} // namespace Game
