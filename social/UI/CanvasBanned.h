#pragma once
// Shown when the service reports the account as suspended; its only button ends the game.
#include "engine/core/Component.h"

namespace Varnu::SocialApi::UI {

class CanvasBanned : public Engine::Component {
    ROADVEX_TYPE(CanvasBanned)
public:
    void Init();
    void Btn_Banned_Ok();
};

} // namespace Varnu::SocialApi::UI
