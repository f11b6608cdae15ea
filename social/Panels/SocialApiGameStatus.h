#pragma once
// The game-status test panel: fields for the saved values. Nothing reads or sends them; saving
// from here is left to the game.
#include "engine/core/Component.h"

namespace Engine::UI { class InputField; class TextGraphic; }

namespace Varnu::SocialApi {

class SocialApiGameStatus : public Engine::Component {
    ROADVEX_TYPE(SocialApiGameStatus)
public:
    Engine::Ref<Engine::UI::TextGraphic> txtUserName, txtCustomData;
    Engine::Ref<Engine::UI::InputField> txtLevel, txtMoney, txtHealth, txtAmmo, txtAdStatus;
    void BtnSaveData() {}
};

} // namespace Varnu::SocialApi
