/*
 * Fills a UI grid with one cell per expected player, lays it out and returns the cell at the
 * player's index.
 */
#include "game/arena/GridSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Game {

Engine::Transform* GridSpawner::ParentTransform(int index, int max) {
    if (!grid) {
        Engine::Debug::LogWarning("GridSpawner: no grid; its own transform is used");
        return transform();
    }
    Engine::Transform* cells = grid->transform();
    for (int i = 0; i < max; ++i) Engine::UI::RectOf(Engine::GameObject::Create("Cell", cells));
    // The layout is run by hand here because MnArena::SpawnAvatar reads the cell's position as
    // soon as this returns.
    grid->CalculateLayoutInputHorizontal();
    grid->SetLayoutHorizontal();
    grid->CalculateLayoutInputVertical();
    grid->SetLayoutVertical();
    if (index < 0 || index >= cells->childCount()) {
        Engine::Debug::LogWarning("GridSpawner: no cell " + std::to_string(index) + "; its own transform is used");
        return transform();
    }
    return cells->GetChild(index);
}

} // namespace Game
