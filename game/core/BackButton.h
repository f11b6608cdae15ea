#pragma once
// The menus' back buttons: the button sound and the front end's back action, unless the arena
// room is locked.
#include <functional>

#include "engine/core/Component.h"

namespace Game {

class BackButton : public Engine::Component {
    ROADVEX_TYPE(BackButton)
public:
    // The rooms manager answers whether the arena room is locked; without one it is not.
    static inline std::function<bool()> roomLocked;

    void OnClick();
};

} // namespace Game
