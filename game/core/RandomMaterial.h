#pragma once
// Gives its mesh renderer a material drawn at random each time it is enabled.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Game {

class RandomMaterial : public Engine::Component {
    ROADVEX_TYPE(RandomMaterial)
public:
    std::vector<Engine::MaterialPtr> materials;
    Engine::Ref<Engine::MeshRenderer> mRenderer;  // found when it comes to life

    void Awake() override;
    void OnEnable() override;
};

} // namespace Game
