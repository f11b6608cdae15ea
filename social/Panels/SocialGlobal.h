#pragma once
// A bar of entry buttons into the social screens, with the device id for support.
#include "engine/core/Component.h"

namespace Engine::UI { class InputField; }

namespace Varnu::SocialApi {

class SocialGlobal : public Engine::Component {
    ROADVEX_TYPE(SocialGlobal)
public:
    Engine::Ref<Engine::UI::InputField> deviceId;
    void Start() override;
    void Login();
    void LogOut();
    void BtnRegisterLogin();
    void BtnFriends();
    void BtnNotifications();
    void BtnScoreBoard();
};

} // namespace Varnu::SocialApi
