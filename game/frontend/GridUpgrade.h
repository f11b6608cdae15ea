#pragma once
// The three upgrade buttons and the nitro button of the current body.
#include <vector>

#include "engine/core/Component.h"
#include "game/frontend/ButtonUpgrade.h"
#include "game/frontend/NosButton.h"

namespace Game {

class GridUpgrade : public Engine::Component {
    ROADVEX_TYPE(GridUpgrade)
public:
    std::vector<Engine::Ref<ButtonUpgrade>> buttons;
    Engine::Ref<NosButton> nosButton;

    void UpdateButtons();
};

} // namespace Game
