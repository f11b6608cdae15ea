#pragma once
// Carries grid parameters for the scene; nothing is placed by code.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace Utilities {

class GridGenerator : public Engine::Component {
    ROADVEX_TYPE(GridGenerator)
public:
    Engine::Ref<Engine::GameObject> objectTemplate;
    int sizeX = 2;
    int sizeY = 2;
    Engine::Vector2 offset{1, 1};

    Engine::GameObject* Template() const { return objectTemplate.Get(); }
    int SizeX() const { return sizeX; }
    int SizeY() const { return sizeY; }
    Engine::Vector2 Offset() const { return offset; }
};

} // namespace Utilities
