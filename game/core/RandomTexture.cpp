/*
 * Replaces only the main texture of the renderer's material, on each enable; draws are
 * independent, so the same texture can come up again.
 */
#include "game/core/RandomTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Game {

void RandomTexture::Awake() { mRenderer = Engine::Ref<Engine::MeshRenderer>(GetComponent<Engine::MeshRenderer>()); }

void RandomTexture::OnEnable() {
    if (!mRenderer || textures.empty()) return;
    if (auto m = mRenderer->material()) m->SetMainTexture(textures[Engine::Random::Range(0, static_cast<int>(textures.size()))]);
}

} // namespace Game
