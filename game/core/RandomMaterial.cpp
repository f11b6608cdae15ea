/*
 * Looks up the renderer in Awake and draws on each enable; without a renderer or any materials the
 * current material stays.
 */
#include "game/core/RandomMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Game {

void RandomMaterial::Awake() { mRenderer = Engine::Ref<Engine::MeshRenderer>(GetComponent<Engine::MeshRenderer>()); }

void RandomMaterial::OnEnable() {
    if (!mRenderer || materials.empty()) return;
    mRenderer->SetMaterial(materials[Engine::Random::Range(0, static_cast<int>(materials.size()))]);
}

} // namespace Game
