#pragma once
// Registration in four pages: account, names, e-mail verification, done.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Button; class Dropdown; class InputField; class TextGraphic; }

namespace Varnu::SocialApi::UI {

class CanvasRegister : public Engine::Component {
    ROADVEX_TYPE(CanvasRegister)
public:
    Engine::Action<> onSuccess, onFail;
    bool validEmail = false, validUserName = false, validPassword = false, validFirstName = false, validLastName = false;
    int sendVerify = 0;

    static constexpr int MinCheckedLength = 5;  // e-mail and user name: shorter ones are not sent
    static constexpr int MinPasswordLength = 6;
    static constexpr int MinNameLength = 2;

    void Init();
    void OnEnable() override;

    // The verification hint: the address in red, then "S-SentMail". Markup in the address is dropped.
    static std::string VerifyInfo(const std::string& email);
    // Birthday on its first entry and gender on "S-Gender" are left out, not sent as text.
    std::string SelectedBirthday() const;
    std::string SelectedGender() const;

private:
    void SetStep(int step);
    void ShowPage(int page);
    void FillDropdowns();
    void CheckRemote(const Engine::Ref<Engine::GameObject>& input, bool isUserName, bool& flag);
    void Continue1();
    void Continue2();
    void Continue3();
    void SendAgain();

    std::array<Engine::Ref<Engine::GameObject>, 4> pages_;
    std::array<Engine::Ref<Engine::UI::TextGraphic>, 4> status_;
    Engine::Ref<Engine::UI::InputField> email_, userName_, password_, firstName_, lastName_, verifyCode_;
    Engine::Ref<Engine::UI::Dropdown> gender_, birthday_;
    Engine::Ref<Engine::UI::TextGraphic> verifyInfo_;
    Engine::Ref<Engine::UI::Button> sendAgain_;
};

} // namespace Varnu::SocialApi::UI
