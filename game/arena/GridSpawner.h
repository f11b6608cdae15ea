#pragma once
// Players in the cells of a UI grid (the waiting room's cards): one cell per player.
#include "engine/ui/GridLayoutGroup.h"
#include "game/arena/MultiSpawner.h"

namespace Game {

class GridSpawner : public MultiSpawner {
    ROADVEX_TYPE(GridSpawner)
public:
    Engine::Ref<Engine::UI::GridLayoutGroup> grid;

    Engine::Transform* ParentTransform(int index, int max) override;
};

} // namespace Game
