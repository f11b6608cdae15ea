#pragma once
// Logging in, and the two-step forgotten-password reset. The password goes into the request only.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Button; class InputField; }

namespace Varnu::SocialApi::UI {

class CanvasLogin : public Engine::Component {
    ROADVEX_TYPE(CanvasLogin)
public:
    Engine::Action<> onLoginSuccess, onLoginFail;

    void Init();
    void OnEnable() override;

private:
    void BackToChooser();
    void BackToLogin();
    void SetBack(void (CanvasLogin::*action)());
    void DoLogin();
    void ShowForget();
    void SendReset1();
    void SendReset2();

    Engine::Ref<Engine::GameObject> login_, forget1_, forget2_, message1_, message2_, message3_;
    Engine::Ref<Engine::UI::InputField> email_, password_, forgetEmail_, forgetCode_, forgetPass_, forgetPass2_;
    Engine::Ref<Engine::UI::Button> back_;
};

} // namespace Varnu::SocialApi::UI
