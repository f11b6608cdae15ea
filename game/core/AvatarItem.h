/*
 * Holds the avatar id and the widgets of one picker cell, with the frame's active flag as the only
 * record of selection.
 */
#pragma once
// One cell of the avatar picker's grid.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "utilities/ui/UIBase.h"

namespace Game {

class AvatarItem : public Engine::Component {
    ROADVEX_TYPE(AvatarItem)
public:
    int32_t id = 0;
    Engine::Ref<Engine::UI::Image> avatarImage;
    Engine::Ref<Engine::GameObject> selectionFrame;  // the select-state marker
    Engine::Ref<Utilities::UI::UIElement> button;

    void Select(bool on) {
        if (selectionFrame) selectionFrame->SetActive(on);
    }
    // A cell without a frame therefore never reports itself selected.
    bool selected() const { return selectionFrame && selectionFrame->activeSelf(); }
};

} // namespace Game
