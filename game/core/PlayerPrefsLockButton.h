#pragma once
// A one-time button: after its first press it takes no more, for good (the store keeps it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game {

class PlayerPrefsLockButton : public Engine::Component {
    ROADVEX_TYPE(PlayerPrefsLockButton)
public:
    std::string key;
    bool _bool = false;  // already pressed
    // The button whose touch switch (see WidgetCollider) is on exactly while not yet pressed.
    Engine::Ref<Engine::GameObject> buttonCollider;

    void SetButton();
    void OnClick();
    void Save();
    void Awake() override;
};

} // namespace Game
