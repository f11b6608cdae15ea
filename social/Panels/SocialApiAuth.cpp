/*
 * Runs the account test panel: Start fills the birthday years and tries a login without typed
 * credentials, and the buttons send the typed fields. A successful login, automatic or typed, ends
 * in UserInfo, which writes the labels; a registration gets there through AutoLogin. Replies
 * arrive in callbacks that hold a Ref to the panel and do nothing once it is gone. Failed logins
 * and registrations go to ReportFailure.
 */
#include "social/Panels/SocialApiAuth.h"

#include "engine/serialization/DateTime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "social/Extensions.h"
#include "social/Panels/PanelReport.h"

namespace Varnu::SocialApi {
namespace {
// A field that is not set reads as empty text, so the button handlers need no null tests of their
// own.
std::string TextOf(const Engine::Ref<Engine::UI::InputField>& f) { return f ? f->text() : std::string(); }
} // namespace

void SocialApiAuth::Start() {
    if (dropRegisterBirthday) Extensions::SetDropDownValues(dropRegisterBirthday.Get(), 1930, Engine::DateTime::Now().Year(), true);
    AutoLogin();
}

void SocialApiAuth::AutoLogin() {
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiAuth> self(this);
    social->Login([self](const AuthResponse& r) {
        if (!self) return;
        if (r.status.isSuccess) self->UserInfo(r);
        else ReportFailure(r.status);
    });
}

void SocialApiAuth::BtnRegister() {
    Items::User u;
    u.email = TextOf(inputRegisterEmail);
    u.username = TextOf(inputRegisterUserName);
    u.password = TextOf(inputRegisterPass);
    u.firstName = TextOf(inputRegisterFirst);
    u.lastName = TextOf(inputRegisterLast);
    // The index is checked at both ends before options is read. With no valid choice the birthday
    // stays empty, and Auth::Register leaves an empty one out of the form.
    if (dropRegisterBirthday && dropRegisterBirthday->value() >= 0 &&
        size_t(dropRegisterBirthday->value()) < dropRegisterBirthday->options.size())
        u.birthday = dropRegisterBirthday->options[size_t(dropRegisterBirthday->value())].text;
    // The choice goes by index, not by option text: 0 or a missing dropdown gives "male", 1 gives
    // "female". Reordering the options would change what is sent.
    u.gender = dropRegisterGender && dropRegisterGender->value() != 0 ? "female" : "male";
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiAuth> self(this);
    social->Register(u, [self](const AuthResponse& r) {
        if (!self) return;
        // The labels are not filled from this reply; the login that follows does it.
        if (r.status.isSuccess) self->AutoLogin();
        else ReportFailure(r.status);
    });
}

void SocialApiAuth::BtnLogin() {
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiAuth> self(this);
    social->Login(TextOf(inputLoginEmail), TextOf(inputLoginPass), [self](const AuthResponse& r) {
        if (!self) return;
        if (r.status.isSuccess) self->UserInfo(r);
        else ReportFailure(r.status);
    });
}

void SocialApiAuth::UserInfo(const AuthResponse& response) {
    const auto& u = response.user;
    Engine::Debug::Log("Login Success for ID:" + std::to_string(u.user_id) + " " + u.user_name);
    auto set = [](const Engine::Ref<Engine::UI::TextGraphic>& t, const std::string& text) {
        if (t) t->SetText(text);
    };
    set(txtLoginId, std::to_string(u.user_id));
    set(txtLoginEmail, u.email);
    set(txtLoginUserName, u.user_name);
    set(txtLoginCountry, u.country_code);
    set(txtLoginStatus, "logged in");
    set(txtLoginName, u.full_name);
    set(txtLoginBirthday, u.birthday);
    set(txtLoginGender, u.gender);
}

void SocialApiAuth::BtnLogOut() {
    // The callback is empty and the labels below are cleared at once, without waiting for the
    // service's answer.
    if (auto* social = VarnuSocial::ins()) social->LogOut(Auth::Callback2{});
    for (auto* t : {&txtLoginId, &txtLoginEmail, &txtLoginUserName, &txtLoginCountry, &txtLoginName, &txtLoginBirthday,
                    &txtLoginGender, &txtLoginStatus})
        if (*t) (*t)->SetText("");
}

} // namespace Varnu::SocialApi
