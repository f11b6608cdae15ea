#pragma once
// A painter: sets one material of each of its renderers to the paint colour.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

class BuilderPaint : public Engine::Component {
    ROADVEX_TYPE(BuilderPaint)
public:
    uint8_t type = 0;
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    std::vector<int32_t> matNo;  // per renderer, the material to paint

    // Paints the renderers' own material instances, never the shared material.
    void Build(const Engine::Color& color);
    void Awake() override;
};

// Sound sets are not mounted: building one does nothing.
class BuilderSound : public Engine::Component {
    ROADVEX_TYPE(BuilderSound)
public:
    uint8_t type = 0;
    void Build() {}
};

} // namespace Game
