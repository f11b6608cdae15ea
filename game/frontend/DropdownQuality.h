#pragma once
// Binds a dropdown (options in tier order) to the current quality tier.
#include "engine/core/Component.h"

namespace Engine::UI {
class Dropdown;
}

namespace Game {

class DropdownQuality : public Engine::Component {
    ROADVEX_TYPE(DropdownQuality)
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Refresh();

private:
    Engine::UI::Dropdown* dropdown_ = nullptr;
    bool hooked_ = false;
};

} // namespace Game
