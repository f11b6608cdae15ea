#pragma once
// Applies the control type and the on-screen layout: to the input manager, and to the control
// widgets through the message bus.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class SettingsMenu : public Engine::Component {
    ROADVEX_TYPE(SettingsMenu)
public:
    void SetControlType(const std::string& var);
    void SetLayout(const std::string& var);
    static void SetupAll();
    static void SetupMnInput(const std::string& var);
};

} // namespace Game
