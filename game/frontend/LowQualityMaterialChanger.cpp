/*
 * Swaps the material of the renderer on its own object once at Awake, using LowQualityDisabler's
 * tier check; without a renderer nothing changes.
 */
#include "game/frontend/LowQualityMaterialChanger.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/frontend/LowQualityDisabler.h"

namespace Game {

void LowQualityMaterialChanger::Awake() {
    if (!LowQualityDisabler::TierMatches(changeOnLow, changeOnMedium, changeOnHigh, changeOnUltra, changeOnFantastic)) return;
    if (auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>()) renderer->SetMaterial(changeMaterialLow);
}

} // namespace Game
