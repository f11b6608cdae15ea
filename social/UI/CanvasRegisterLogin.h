#pragma once
// The chooser between logging in and registering.
#include "engine/core/Component.h"

namespace Engine::UI { class Button; }

namespace Varnu::SocialApi::UI {

class CanvasRegisterLogin : public Engine::Component {
    ROADVEX_TYPE(CanvasRegisterLogin)
public:
    void Init();
};

} // namespace Varnu::SocialApi::UI
