/*
 * Builds the screens of the account flow as named controls under one canvas: chooser, login with
 * password reset, four-step registration and the notice for a suspended account. Build runs the
 * builders in turn and adds the player screens between registration and the notice. No click is
 * wired here; the names are the link to the components that find the controls, so a renamed
 * control needs the same change there. Steps of a flow are pages stacked on one card, and controls
 * common to the steps sit on the card itself.
 */
#include "content/social/SocialScreens.h"

#include <string>

#include "content/social/SocialKit.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Content {
namespace {
using namespace Engine;
using Engine::UI::TextAnchor;
namespace Kit = UIKit;

using namespace SocialKit;

// A card with the two ways in, login and registration, and a close button in its corner at {230,
// 130}.
void BuildChooser(GameObject* canvas) {
    auto* card = Screen("Canvas_RegisterLogin", canvas, {520, 320});
    Kit::Label("txt_Title", card, "Varnu Social", 32, {0, 110}, {460, 50});
    Kit::Label("txt_Info", card, "Sign in to add friends and join the score boards.", 20, {0, 60}, {460, 40}, TextAnchor::MiddleCenter,
               Kit::Colors::muted);
    Button("btn_RegisterLogin_Login", card, "Log in", {0, -10}, {300, 56});
    Button("btn_RegisterLogin_Register", card, "Register", {0, -80}, {300, 56});
    Button("btn_RegisterLogin_Close", card, "X", {230, 130}, {44, 44});
}

// One card serves both login and password reset. Its three pages go with the three messages: login
// with Message1, asking for a code with Message2, entering the code with Message3.
void BuildLogin(GameObject* canvas) {
    auto* card = Screen("Canvas_Login", canvas, {600, 460});
    Kit::Label("txt_Title", card, "Log in", 32, {0, 190}, {500, 50});
    // The three messages share one position, so they are readable only when just one of them is
    // shown.
    Kit::Label("Message1", card, "Enter your e-mail and password.", 20, {0, 145}, {540, 36}, TextAnchor::MiddleCenter, Kit::Colors::muted);
    Kit::Label("Message2", card, "Enter your e-mail: we send you a reset code.", 20, {0, 145}, {540, 36}, TextAnchor::MiddleCenter,
               Kit::Colors::muted);
    Kit::Label("Message3", card, "Enter the code from the mail and a new password twice.", 20, {0, 145}, {540, 36},
               TextAnchor::MiddleCenter, Kit::Colors::muted);

    auto* login = Page("Login", card);
    Field("input_Login_Email", login, "E-mail", {0, 80});
    Field("input_Login_Password", login, "Password", {0, 20}, true, 32);
    Button("btn_Login_Login", login, "Log in", {0, -60}, {300, 56});
    Button("btn_Login_Forget", login, "Forgot password?", {0, -130}, {300, 48});

    auto* forget1 = Page("ForgetPassword1", card);
    Field("input_Login_ForgetEmail", forget1, "E-mail", {0, 60});
    Button("btn_Login_ForgetSend", forget1, "Send code", {0, -40}, {300, 56});

    // The new password is asked for twice, and both fields have the same limit of 32 as the login
    // password. Keep the three limits equal, or a password could be set that doesn't fit the login
    // field.
    auto* forget2 = Page("ForgetPassword2", card);
    Field("input_Login_ForgetCode", forget2, "Code", {0, 90}, false, 16);
    Field("input_Login_ForgetPass", forget2, "New password", {0, 35}, true, 32);
    Field("input_Login_ForgetPass2", forget2, "New password again", {0, -20}, true, 32);
    Button("btn_Login_ForgetOk", forget2, "OK", {0, -100}, {300, 56});

    // A child of the card and not of a page, so it doesn't vanish when the page changes.
    Button("btn_Login_Back", card, "Back", {-200, -190}, {160, 48});
}

// Registration in four pages: account data, personal data, mail verification, welcome. The page
// numbers match the numbered status labels on the card.
void BuildRegister(GameObject* canvas) {
    auto* card = Screen("Canvas_Register", canvas, {640, 520});
    Kit::Label("txt_Title", card, "Register", 32, {0, 220}, {500, 50});
    // The step numbers stand 60 apart around the centre: i from 1 to 4 gives x of -90, -30, 30 and
    // 90. The names count from 1 as well.
    for (int i = 1; i <= 4; ++i)
        Kit::Label("txt_status_Register_" + std::to_string(i), card, std::to_string(i), 22, {-90.0f + 60.0f * float(i - 1), 175}, {44, 36},
                   TextAnchor::MiddleCenter, Kit::Colors::accent);

    auto* step1 = Page("Register_Step1", card);
    CheckedField("input_Register_Email", step1, "E-mail", {0, 100});
    CheckedField("input_Register_UserName", step1, "User name", {0, 40});
    CheckedField("input_Register_Password", step1, "Password", {0, -20}, true);
    Button("btn_Register_Continue1", step1, "Continue", {120, -120});
    Button("btn_Register1_Back", step1, "Back", {-120, -120});

    auto* step2 = Page("Register_Step2", card);
    CheckedField("input_Register_FirstName", step2, "First name", {0, 100});
    CheckedField("input_Register_LastName", step2, "Last name", {0, 40});
    // Both dropdowns are created without options, so they offer nothing until a list is put in.
    Kit::Dropdown("drop_Register_Gender", step2, {}, {-110, -20}, 200);
    Kit::Dropdown("drop_Register_Birthday", step2, {}, {110, -20}, 200);
    Button("btn_Register_Continue2", step2, "Register", {120, -120});
    Button("btn_Register2_Back", step2, "Back", {-120, -120});

    auto* step3 = Page("Register_Step3", card);
    // The one rich label: the screen colours the address it shows.
    Kit::Label("txt_Register_VerifyInfo", step3, "", 20, {0, 100}, {560, 60});
    Field("input_Register_VerifyCode", step3, "Verification code", {0, 30}, false, 16);
    Button("btn_Register_Continue3", step3, "Verify", {120, -50});
    Button("btn_Register_VerifyLater", step3, "Later", {-120, -50});
    Button("btn_Register_SendAgain", step3, "Send again", {0, -130}, {260, 48});

    auto* step4 = Page("Register_Step4", card);
    Kit::Label("txt_Done", step4, "Welcome to Varnu Social!", 26, {0, 60}, {560, 50});
    Button("btn_Register_Continue4", step4, "Done", {0, -60});
}

void BuildBanned(GameObject* canvas) {
    auto* card = Screen("Canvas_Banned", canvas, {520, 260});
    Kit::Label("txt_Banned", card, "This account is suspended.", 26, {0, 40}, {460, 60});
    Button("btn_Banned_Ok", card, "OK", {0, -60});
}
} // namespace

// Creation order is also the order of the screens among the canvas's children.
void SocialScreens::Build(GameObject* canvas) {
    BuildChooser(canvas);
    BuildLogin(canvas);
    BuildRegister(canvas);
    BuildPlayerScreens(canvas);
    BuildBanned(canvas);
}

} // namespace Content
