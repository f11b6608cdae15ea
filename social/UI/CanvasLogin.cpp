#include "social/UI/CanvasLogin.h"

#include "engine/core/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {
namespace {
using Engine::UI::Button;
using Engine::UI::InputField;
} // namespace

void CanvasLogin::Init() {
    auto* root = gameObject();
    login_ = Engine::Ref<Engine::GameObject>(FindControl(root, "Login"));
    forget1_ = Engine::Ref<Engine::GameObject>(FindControl(root, "ForgetPassword1"));
    forget2_ = Engine::Ref<Engine::GameObject>(FindControl(root, "ForgetPassword2"));
    message1_ = Engine::Ref<Engine::GameObject>(FindControl(root, "Message1"));
    message2_ = Engine::Ref<Engine::GameObject>(FindControl(root, "Message2"));
    message3_ = Engine::Ref<Engine::GameObject>(FindControl(root, "Message3"));
    email_ = FindControl<InputField>(root, "input_Login_Email");
    password_ = FindControl<InputField>(root, "input_Login_Password");
    forgetEmail_ = FindControl<InputField>(root, "input_Login_ForgetEmail");
    forgetCode_ = FindControl<InputField>(root, "input_Login_ForgetCode");
    forgetPass_ = FindControl<InputField>(root, "input_Login_ForgetPass");
    forgetPass2_ = FindControl<InputField>(root, "input_Login_ForgetPass2");
    back_ = FindControl<Button>(root, "btn_Login_Back");
    if (auto b = FindControl<Button>(root, "btn_Login_Login")) b->onClick.AddListener(this, [this] { DoLogin(); });
    if (auto b = FindControl<Button>(root, "btn_Login_Forget")) b->onClick.AddListener(this, [this] { ShowForget(); });
    if (auto b = FindControl<Button>(root, "btn_Login_ForgetSend")) b->onClick.AddListener(this, [this] { SendReset1(); });
    if (auto b = FindControl<Button>(root, "btn_Login_ForgetOk")) b->onClick.AddListener(this, [this] { SendReset2(); });
    OnEnable();
}

void CanvasLogin::OnEnable() {
    SetActive(forget1_, false);
    SetActive(forget2_, false);
    SetActive(login_, true);
    Clear(forgetEmail_);
    Clear(forgetCode_);
    Clear(forgetPass_);
    Clear(forgetPass2_);
    SetActive(message1_, true);
    SetActive(message2_, false);
    SetActive(message3_, false);
    SetBack(&CanvasLogin::BackToChooser);
}

void CanvasLogin::SetBack(void (CanvasLogin::*action)()) {
    if (!back_) return;
    back_->onClick.RemoveAllListeners();
    back_->onClick.AddListener(this, [this, action] { (this->*action)(); });
}

void CanvasLogin::BackToChooser() {
    SocialCanvas::CanvasStatus(gameObject(), false);
    if (auto* c = SocialCanvas::Current()) c->ShowCanvas(SocialCanvas::Canvas::RegisterLogin, true);
}

// Back from a reset page: the login page again, as the screen opens.
void CanvasLogin::BackToLogin() { OnEnable(); }

void CanvasLogin::DoLogin() {
    auto* facade = VarnuSocial::Find();
    auto* canvas = SocialCanvas::Current();
    if (!facade || !canvas) return;
    SocialCanvas::CanvasStatus(gameObject(), false);
    canvas->Loading(true);
    Engine::Ref<CanvasLogin> self(this);
    facade->Login(TextOf(email_), TextOf(password_), [self](const AuthResponse& r) {
        if (!self) return;
        auto* canvas = SocialCanvas::Current();
        if (canvas) canvas->Loading(false);
        if (r.status.isSuccess) {
            Clear(self->email_);
            Clear(self->password_);
            self->onLoginSuccess.Invoke();
            return;
        }
        SocialCanvas::CanvasStatus(self->gameObject(), true);
        Engine::Debug::Log("Login failed: " + r.status.messageDeveloper);
        if (auto* f = VarnuSocial::Find()) f->ShowMessage(r.status.messageUI);
        self->onLoginFail.Invoke();
    });
}

void CanvasLogin::ShowForget() {
    SetActive(forget1_, true);
    SetActive(login_, false);
    SetActive(message1_, false);
    SetActive(message2_, true);
    SetBack(&CanvasLogin::BackToLogin);
}

void CanvasLogin::SendReset1() {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    Engine::Ref<CanvasLogin> self(this);
    facade->ResetPassword1(TextOf(forgetEmail_), [self](const StatusResponse& r) {
        if (!self) return;
        if (!r.isSuccess) {
            if (auto* f = VarnuSocial::Find()) f->ShowMessage(r.messageUI);
            return;
        }
        SetActive(self->forget1_, false);
        SetActive(self->forget2_, true);
        SetActive(self->message2_, false);
        SetActive(self->message3_, true);
    });
}

void CanvasLogin::SendReset2() {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    Engine::Ref<CanvasLogin> self(this);
    // Both new passwords go unchecked: the service decides whether they match and suffice.
    facade->ResetPassword2(TextOf(forgetEmail_), TextOf(forgetCode_), TextOf(forgetPass_), TextOf(forgetPass2_),
                           [self](const AuthResponse& r) {
                               if (!self) return;
                               auto* f = VarnuSocial::Find();
                               if (!r.status.isSuccess) {
                                   if (f) f->ShowMessage(r.status.messageUI);
                                   return;
                               }
                               SocialCanvas::CanvasStatus(self->gameObject(), false);
                               if (f) f->ShowMessage(Engine::Localization::Get("S-Success"));
                           });
}

} // namespace Varnu::SocialApi::UI
