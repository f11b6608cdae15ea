#pragma once
// Holds a pop-up list for the scenes to wire; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"

namespace Game {

class RefreshLanguage : public Engine::Component {
    ROADVEX_TYPE(RefreshLanguage)
public:
    Engine::Ref<Engine::UI::Dropdown> mList;
};

} // namespace Game
