/*
 * Select shows or hides the active object to match the status, and does nothing when that
 * reference is empty.
 */
#pragma once
// A button's selected-state marker.
#include "engine/core/GameObject.h"
#include "utilities/ui/UIBase.h"

namespace Game::UI {

class BtnSelect : public Engine::Component {
    ROADVEX_TYPE(BtnSelect)
public:
    Engine::Ref<Engine::GameObject> active;
    Engine::Ref<Utilities::UI::UIBase> btnSelect;

    void Select(bool status) {
        if (active) active->SetActive(status);
    }
};

} // namespace Game::UI
