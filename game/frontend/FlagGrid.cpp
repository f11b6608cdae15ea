/*
 * Builds one button per flag sprite of the atlas under the grid, then lays the grid out again half
 * a second later.
 */
#include "game/frontend/FlagGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frontend/FlagButton.h"

namespace Game {

void FlagGrid::Start() {
    if (!flagAtlas || !buttonTemplate || !grid) return;
    for (auto& sprite : flagAtlas->sprites()) {
        // "_Default" stands in for unknown codes; nobody picks it.
        if (!sprite || sprite->name == "_Default") continue;
        // The copy starts inactive so that its id is set before FlagButton's Start runs, which
        // uses the id for the sprite, name and selection.
        auto* copy = Engine::Instantiate(buttonTemplate, grid->transform(), Engine::InstantiateState::Inactive);
        if (!copy) continue;
        if (auto* button = copy->GetComponent<FlagButton>()) button->id = sprite->name;
        auto* t = copy->transform();
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(Engine::Quaternion::identity());
        t->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
    }
    Invoke("Refresh", [this] { Refresh(); }, 0.5f);
}

void FlagGrid::Refresh() {
    // The call is delayed, so the grid is tested again.
    if (!grid) return;
    grid->CalculateLayoutInputHorizontal();
    grid->SetLayoutHorizontal();
    grid->SetLayoutVertical();
}

} // namespace Game
