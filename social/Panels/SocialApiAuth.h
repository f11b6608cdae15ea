/*
 * Declares the panel's scene references and button handlers. The references may be unset: the
 * methods test them first, so a partly wired panel still works.
 */
#pragma once
// The account test panel: register, log in and out, and show the signed-in account.
#include "engine/core/Component.h"
#include "social/Responses.h"

namespace Engine::UI { class Dropdown; class InputField; class TextGraphic; }

namespace Varnu::SocialApi {

class SocialApiAuth : public Engine::Component {
    ROADVEX_TYPE(SocialApiAuth)
public:
    Engine::Ref<Engine::UI::InputField> inputRegisterEmail, inputRegisterUserName, inputRegisterPass, inputRegisterFirst,
        inputRegisterLast, inputLoginEmail, inputLoginPass;
    // Gender is read by the chosen index, birthday by the chosen option's text.
    Engine::Ref<Engine::UI::Dropdown> dropRegisterGender, dropRegisterBirthday;
    Engine::Ref<Engine::UI::TextGraphic> txtLoginId, txtLoginEmail, txtLoginUserName, txtLoginCountry, txtLoginName,
        txtLoginBirthday, txtLoginGender, txtLoginStatus;

    void Start() override;
    void AutoLogin();
    void BtnRegister();
    void BtnLogin();
    // Expects a successful reply; AutoLogin and BtnLogin check the status before calling it.
    void UserInfo(const AuthResponse& response);
    void BtnLogOut();
};

} // namespace Varnu::SocialApi
