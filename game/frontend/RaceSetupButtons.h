#pragma once
// The race set-up buttons: mode, scene and time of day. The last one starts the race load.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class ButtonMode : public Engine::Component {
    ROADVEX_TYPE(ButtonMode)
public:
    std::string value;
    void OnClick();
};

class ButtonScene : public Engine::Component {
    ROADVEX_TYPE(ButtonScene)
public:
    std::string value;
    void OnClick();
};

class ButtonDayTime : public Engine::Component {
    ROADVEX_TYPE(ButtonDayTime)
public:
    std::string value;
    void OnClick();
};

} // namespace Game
