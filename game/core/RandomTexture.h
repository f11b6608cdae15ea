#pragma once
// Gives its mesh renderer's material a main texture drawn at random each time it is enabled.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Game {

class RandomTexture : public Engine::Component {
    ROADVEX_TYPE(RandomTexture)
public:
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    Engine::Ref<Engine::MeshRenderer> mRenderer;  // found when it comes to life

    void Awake() override;
    void OnEnable() override;
};

} // namespace Game
