#pragma once
// Gives its renderer `lowMaterial` at start on the Low tier.
#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class Material;
}

namespace Game {

class MaterialChangeLowQuality : public Engine::Component {
    ROADVEX_TYPE(MaterialChangeLowQuality)
public:
    std::shared_ptr<Engine::Material> lowMaterial;
    void Start() override;
};

// Markers without behaviour, kept for the scenes that carry them.
class MaterialLowQuality : public Engine::Component {
    ROADVEX_TYPE(MaterialLowQuality)
};

class SetQuality : public Engine::Component {
    ROADVEX_TYPE(SetQuality)
public:
    void OnQualityChange() {}
};

} // namespace Game
