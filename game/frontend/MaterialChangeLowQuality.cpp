/*
 * Swaps in lowMaterial once at Start, when the quality value is 0 or test tier 0 is forced; later
 * quality changes are not followed.
 */
#include "game/frontend/MaterialChangeLowQuality.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/frontend/AutoQuality.h"

namespace Game {

void MaterialChangeLowQuality::Start() {
    auto* quality = AutoQuality::Find();
    if (!quality || !(quality->valueCurrent == 0 || AutoQuality::IsTest(0))) return;
    if (auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>()) renderer->SetMaterial(lowMaterial);
}

} // namespace Game
