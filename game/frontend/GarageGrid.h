/*
 * Makes one button per entry at Start and afterwards only repaints them in place. A subclass
 * supplies the entry count; a button receives its position as index and then paints itself through
 * SetButton. The vector keeps one slot per entry, and a slot whose button could not be made stays
 * null, which later passes skip.
 */
#pragma once
// A grid of one item button per catalogue entry, made from a button prefab at start.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace Game {

template <class Button>
class GarageGrid : public Engine::Component {
public:
    Engine::Prefab buttonPrefab;
    Engine::Ref<Engine::UI::LayoutGroup> grid;
    std::vector<Engine::Ref<Button>> buttons;

    void Start() override { CreateButtons(); }

    void CreateButtons() {
        int count = EntryCount();
        // Sized up front so that slot i stands for entry i even after a failure: with 3 entries
        // and a failed second one it holds button, null, button.
        buttons.assign(size_t(count), nullptr);
        for (int i = 0; i < count; ++i) {
            auto* go = Engine::Instantiate(buttonPrefab, transform(), Engine::InstantiateState::Inactive);
            if (!go) continue;
            go->transform()->SetLocalPosition({0, 0, 0});
            go->transform()->SetLocalRotation(Engine::Quaternion::identity());
            go->transform()->SetLocalScale({1, 1, 1});
            go->SetActive(true);
            auto* button = go->template GetComponent<Button>();
            if (!button) continue;
            // Named by position, so scripts and tests reach each item by name.
            go->SetName(buttonPrefab.name + "_" + std::to_string(i));
            // Set before SetButton runs, so the button already knows its entry when it paints
            // itself.
            button->index = uint8_t(i);
            buttons[size_t(i)] = button;
            button->SetButton();
        }
        // Sizes are calculated before placement because the Set steps work from them.
        if (auto* g = grid.Get()) {
            g->CalculateLayoutInputHorizontal();
            g->CalculateLayoutInputVertical();
            g->SetLayoutHorizontal();
            g->SetLayoutVertical();
        }
    }

    void UpdateButtons() {
        for (auto& b : buttons)
            if (b) b->SetButton();
    }

protected:
    virtual int EntryCount() const = 0;
};

} // namespace Game
