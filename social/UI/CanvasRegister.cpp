/*
 * Drives the registration screen: Init finds and connects the controls, then OnEnable picks the
 * first page. Input listeners keep the five valid flags current, locally for the password and
 * names and through the service for e-mail and user name. Continue1 and Continue2 do nothing while
 * a flag they need is false, and Continue2 gathers the fields of both pages into one Register
 * request. Service callbacks hold a Ref to the screen and return early when it is empty, because
 * an answer can outlive the screen.
 */
#include "social/UI/CanvasRegister.h"

#include "engine/core/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {
namespace {
using Engine::GameObject;
using Engine::UI::Button;
using Engine::UI::InputField;

void ShowFailure(const StatusResponse& r) { ReportFailure("Register", r); }
} // namespace

void CanvasRegister::Init() {
    auto* root = gameObject();
    for (int i = 0; i < 4; ++i) {
        pages_[i] = Engine::Ref<GameObject>(FindControl(root, "Register_Step" + std::to_string(i + 1)));
        status_[i] = FindControl<Engine::UI::TextGraphic>(root, "txt_status_Register_" + std::to_string(i + 1));
    }
    email_ = FindControl<InputField>(root, "input_Register_Email");
    userName_ = FindControl<InputField>(root, "input_Register_UserName");
    password_ = FindControl<InputField>(root, "input_Register_Password");
    firstName_ = FindControl<InputField>(root, "input_Register_FirstName");
    lastName_ = FindControl<InputField>(root, "input_Register_LastName");
    verifyCode_ = FindControl<InputField>(root, "input_Register_VerifyCode");
    gender_ = FindControl<Engine::UI::Dropdown>(root, "drop_Register_Gender");
    birthday_ = FindControl<Engine::UI::Dropdown>(root, "drop_Register_Birthday");
    verifyInfo_ = FindControl<Engine::UI::TextGraphic>(root, "txt_Register_VerifyInfo");
    sendAgain_ = FindControl<Button>(root, "btn_Register_SendAgain");

    auto localCheck = [this](const Engine::Ref<InputField>& input, int minLength, bool& flag) {
        if (!input) return;
        // The listener keeps its own Ref to the input's object instead of the parameter, which is
        // gone once this helper returns. The captured flag is different: it refers to the member
        // of this screen passed in below, so it stays valid as long as the screen does.
        Engine::Ref<GameObject> go(input->gameObject());
        input->onEndEdit.AddListener(this, [go, minLength, &flag](const std::string& text) {
            flag = Utf16Length(text) >= minLength;
            MarkChecked(go.Get(), flag);
        });
    };
    auto remoteCheck = [this](const Engine::Ref<InputField>& input, bool isUserName, bool& flag) {
        if (!input) return;
        Engine::Ref<GameObject> go(input->gameObject());
        input->onEndEdit.AddListener(this, [this, go, isUserName, &flag](const std::string&) { CheckRemote(go, isUserName, flag); });
    };
    remoteCheck(email_, false, validEmail);
    remoteCheck(userName_, true, validUserName);
    localCheck(password_, MinPasswordLength, validPassword);
    localCheck(firstName_, MinNameLength, validFirstName);
    localCheck(lastName_, MinNameLength, validLastName);

    auto click = [this, root](const char* name, auto fn) {
        if (auto b = FindControl<Button>(root, name)) b->onClick.AddListener(this, fn);
    };
    click("btn_Register_Continue1", [this] { Continue1(); });
    click("btn_Register_Continue2", [this] { Continue2(); });
    click("btn_Register_Continue3", [this] { Continue3(); });
    // The listeners of onSuccess run while the screen is still open; it is hidden only after they
    // return.
    click("btn_Register_Continue4", [this] {
        onSuccess.Invoke();
        SocialCanvas::CanvasStatus(gameObject(), false);
    });
    click("btn_Register1_Back", [this] {
        SocialCanvas::CanvasStatus(gameObject(), false);
        if (auto* c = SocialCanvas::Current()) c->ShowCanvas(SocialCanvas::Canvas::RegisterLogin, true);
    });
    click("btn_Register2_Back", [this] {
        SetStep(1);
        ShowPage(1);
    });
    // Goes to the last page without any request, so the address remains unverified.
    click("btn_Register_VerifyLater", [this] { ShowPage(4); });
    if (sendAgain_) sendAgain_->onClick.AddListener(this, [this] { SendAgain(); });
    // Ends with the same setup as a later showing, so the page, step marker and dropdown lists are
    // ready at once. It has to come last, because OnEnable works on the controls found above.
    OnEnable();
}

void CanvasRegister::OnEnable() {
    SetStep(1);
    auto* facade = VarnuSocial::Find();
    const auto* user = facade ? &facade->user : nullptr;
    // An account that registered but has not verified its address starts on the verification page.
    if (!user || user->email_is_verified || user->email.empty()) {
        ShowPage(1);
    } else {
        if (verifyInfo_) verifyInfo_->SetText(VerifyInfo(user->email));
        ShowPage(3);
    }
    FillDropdowns();
}

// Only the two bracket characters are removed, not what stands between them: "<i>ab" becomes
// "iab". Without this, an address could open or close tags inside the coloured text.
std::string CanvasRegister::VerifyInfo(const std::string& email) {
    std::string clean;
    for (char c : email)
        if (c != '<' && c != '>') clean += c;
    return "<color=red>" + clean + "</color> " + Engine::Localization::Get("S-SentMail");
}

// Highlights one of the four step labels, counted from 1. All take the red, green and blue of the
// first label and differ only in alpha: for step 2 the second gets 1.0 and the others 0.7. The
// colour is read before the loop because the first label is rewritten too.
void CanvasRegister::SetStep(int step) {
    Engine::Color base = status_[0] ? status_[0]->color : Engine::Color(1, 1, 1, 1);
    for (int i = 0; i < 4; ++i) {
        if (!status_[i]) continue;
        Engine::Color c = base;
        c.a = i + 1 == step ? 1.0f : 0.7f;
        status_[i]->color = c;
    }
}

// Pages count from 1 while the array counts from 0, so page 3 turns on pages_[2] and turns the
// others off. The step label is set separately through SetStep.
void CanvasRegister::ShowPage(int page) {
    for (int i = 0; i < 4; ++i) SetActive(pages_[i], i + 1 == page);
}

void CanvasRegister::FillDropdowns() { FillProfileLists(gender_.Get(), birthday_.Get()); }

// The UI:: prefix is needed: the member of the same name hides the free function here, and an
// unqualified call would not compile.
std::string CanvasRegister::SelectedBirthday() const { return UI::SelectedBirthday(birthday_.Get()); }

std::string CanvasRegister::SelectedGender() const { return UI::SelectedGender(gender_.Get()); }

// Text under MinCheckedLength UTF-16 units fails at once without a request: "abcd" has 4 and is
// marked as failed, "abcde" is sent. A missing field counts as empty text. Otherwise flag keeps
// its old value until the answer arrives.
void CanvasRegister::CheckRemote(const Engine::Ref<GameObject>& input, bool isUserName, bool& flag) {
    auto* field = input ? input->GetComponent<InputField>() : nullptr;
    std::string text = field ? field->text() : std::string();
    auto* facade = VarnuSocial::Find();
    if (Utf16Length(text) < MinCheckedLength || !facade) {
        flag = false;
        MarkChecked(input.Get(), false);
        return;
    }
    Engine::Ref<CanvasRegister> self(this);
    // The service's own message is not shown: the marker says enough.
    facade->CheckRegister(text, isUserName, [self, input, &flag](const StatusResponse& r) {
        // This test must come before the write, since flag is a member of the screen and is gone
        // with it.
        if (!self) return;
        flag = r.isSuccess;
        MarkChecked(input.Get(), r.isSuccess);
    });
}

// The e-mail and user name flags turn true only when the service has answered, so a press before
// that has no effect.
void CanvasRegister::Continue1() {
    if (!validEmail || !validUserName || !validPassword) return;
    SetStep(2);
    ShowPage(2);
}

// Checks only the names, relying on Continue1 having let the player through with a valid account
// page. The record is built from the controls at the moment of the press.
void CanvasRegister::Continue2() {
    if (!validFirstName || !validLastName) return;
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    SetStep(3);
    Items::User u;
    u.email = TextOf(email_);
    u.username = TextOf(userName_);
    u.password = TextOf(password_);
    u.firstName = TextOf(firstName_);
    u.lastName = TextOf(lastName_);
    u.birthday = SelectedBirthday();
    u.gender = SelectedGender();
    Engine::Ref<CanvasRegister> self(this);
    facade->Register(std::move(u), [self](const AuthResponse& r) {
        if (!self) return;
        if (!r.status.isSuccess) return ShowFailure(r.status);
        self->ShowPage(4);
        // The address returned by the service is preferred; the typed one stands in when the
        // answer has none.
        if (self->verifyInfo_) self->verifyInfo_->SetText(VerifyInfo(r.user.email.empty() ? TextOf(self->email_) : r.user.email));
    });
}

void CanvasRegister::Continue3() {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    SetStep(4);
    Engine::Ref<CanvasRegister> self(this);
    facade->VerifyEmail(TextOf(verifyCode_), [self](const StatusResponse& r) {
        if (!self) return;
        // Cleared on success and failure alike, so another try starts with an empty field.
        if (self->verifyCode_) self->verifyCode_->SetText("");
        if (!r.isSuccess) {
            ShowFailure(r);
            self->onFail.Invoke();
            return;
        }
        self->ShowPage(4);
    });
}

void CanvasRegister::SendAgain() {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    Engine::Ref<CanvasRegister> self(this);
    facade->SendVerifyMail([self](const StatusResponse& r) {
        if (!self) return;
        auto* f = VarnuSocial::Find();
        if (!r.isSuccess) {
            if (f) f->ShowMessage(r.messageUI);
            return;
        }
        if (f) f->ShowMessage(Engine::Localization::Get("S-Success"));
        // Only successful sends count, because failures have returned above. The first success
        // makes the count 1 and leaves the button on; the second makes it 2 and disables it.
        if (++self->sendVerify >= 2 && self->sendAgain_) self->sendAgain_->SetInteractable(false);
    });
}

} // namespace Varnu::SocialApi::UI
