#pragma once
// Players at fixed slots set in the scene.
#include "game/arena/MultiSpawner.h"

#include <vector>

namespace Game {

class ConstantSpawner : public MultiSpawner {
    ROADVEX_TYPE(ConstantSpawner)
public:
    std::vector<Engine::Ref<Engine::Transform>> tranforms;

    Engine::Transform* ParentTransform(int index, int max) override;
};

} // namespace Game
