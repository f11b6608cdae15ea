/*
 * Writes the chosen colour to one material slot by one of three routes: the shared material, which
 * affects every renderer using it, the caller's property block, or the renderer's own material.
 */
#include "game/environment/EmissionChange.h"

#include "engine/render/MeshRenderer.h"

namespace Game {

void EmissionChange::SetEmissions(bool value, Engine::MaterialPropertyBlock* block) const {
    Engine::Color c = value ? colorNight : colorDay;
    if (!meshRenderer) return;
    auto* r = meshRenderer.Get();
    // The shared route comes first, so a block passed along with it is not used.
    if (sharedMaterial) {
        auto& shared = r->sharedMaterials();
        if (materialIndex < 0 || materialIndex >= static_cast<int>(shared.size()) || !shared[materialIndex]) return;
        shared[materialIndex]->SetColor("_EmissionColor", c);
    } else if (block) {
        block->SetColor("_EmissionColor", c);
        r->SetPropertyBlock(*block, materialIndex);
    } else {
        auto& own = r->materials();
        if (materialIndex < 0 || materialIndex >= static_cast<int>(own.size()) || !own[materialIndex]) return;
        own[materialIndex]->SetColor("_EmissionColor", c);
    }
}

} // namespace Game
