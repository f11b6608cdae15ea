#pragma once
// A one-time button: after its first press it takes no more, for good (the store keeps it).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Game {

class PlayerPrefsLockButton : public Engine::Component {
    ROADVEX_TYPE(PlayerPrefsLockButton)
public:
    std::string key;
    bool _bool = false;  // already pressed
    // The button's hit test: it takes presses exactly while not yet pressed.
    Engine::Ref<Engine::UI::Graphic> buttonCollider;

    void SetButton();
    void OnClick();
    void Save();
    void Awake() override;
};

} // namespace Game
