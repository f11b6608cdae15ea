// The chooser, login and registration screens as content builds them, against the local server.
#include <gtest/gtest.h>

#include <optional>

#include "SocialFixture.h"
#include "content/social/SocialOverlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "social/Extensions.h"
#include "social/UI/CanvasLogin.h"
#include "social/UI/CanvasRegister.h"
#include "social/UI/CanvasRegisterLogin.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

using namespace Varnu::SocialApi;
using Engine::UI::EventSystem;
using UI::SocialCanvas;

namespace {

// Lengths are counted in UTF-16 units, not bytes or characters. The four-byte UTF-8 character lies
// above U+FFFF and counts as two, so with "a" in front it makes 3.
TEST(AccountScreenText, LengthsCountUtf16UnitsAndTheAddressLosesItsMarkup) {
    struct Case {
        const char* text;
        int units;
    };
    for (Case c : {Case{"", 0}, Case{"abcd", 4}, Case{"Çağ", 3}, Case{"\xF0\x9F\x9A\x97", 2}, Case{"a\xF0\x9F\x9A\x97", 3}})
        EXPECT_EQ(UI::Utf16Length(c.text), c.units) << c.text;
    // Only the angle brackets are dropped, so the markup in the address turns into plain letters
    // and cannot close or change the red tag around it.
    std::string info = UI::CanvasRegister::VerifyInfo("<b>x@y.z</color><color=blue>");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(info.rfind("<color=red>bx@y.z/colorcolor=blue</color> ", 0), 0u) << info;
}

using AccountScreensTest = SocialTest::ScreensTest;

// Goes up with each generated name, so that two names made in one run differ.
int counter = 0;
std::string Unique(const std::string& stem) { return stem + std::to_string(++counter) + "x" + std::to_string(::getpid() % 10000); }

// The global search by name must meet the same object as a search inside the intended screen; a
// second object of that name, met earlier, would break the comparison.
TEST_F(AccountScreensTest, EachNameFindsTheIntendedControl) {
    struct Case {
        const char* name;
        const char* screen;
    };
    for (Case c : {Case{"btn_RegisterLogin_Login", "Canvas_RegisterLogin"}, Case{"btn_Login_Back", "Canvas_Login"},
                   Case{"input_Login_Password", "Canvas_Login"}, Case{"Message1", "Canvas_Login"},
                   Case{"input_Register_Email", "Canvas_Register"}, Case{"drop_Register_Birthday", "Canvas_Register"},
                   Case{"txt_Register_VerifyInfo", "Canvas_Register"}}) {
        auto* go = Named(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        EXPECT_EQ(go, Extensions::FindObject(Named(c.screen), c.name)) << c.name;
    }
    // The overlays' own texts are met before any screen's.
    EXPECT_EQ(Named("txt_Message")->GetComponent<Engine::UI::TextGraphic>(), ui->txt_Message.Get());
    EXPECT_EQ(ui->CanvasLogin(), ui->canvas_Login->GetComponent<UI::CanvasLogin>());
    EXPECT_NE(ui->CanvasRegister(), nullptr);
    for (const char* masked : {"input_Login_Password", "input_Login_ForgetPass", "input_Login_ForgetPass2", "input_Register_Password"})
        EXPECT_EQ(Named(masked)->GetComponent<Engine::UI::InputField>()->contentType, Engine::UI::InputField::ContentType::Password)
            << masked;
    // The message label shows its text literally. The verification label needs rich text for its
    // red address, which is why VerifyInfo strips the brackets.
    EXPECT_FALSE(Named("txt_Message")->GetComponent<Engine::UI::TextGraphic>()->richText());
    EXPECT_TRUE(Named("txt_Register_VerifyInfo")->GetComponent<Engine::UI::TextGraphic>()->richText());
}

TEST_F(AccountScreensTest, ChooserLeadsToLoginAndBackWithTheLoginPageOnTop) {
    social->ShowRegisterLogin();
    Settle();
    EXPECT_TRUE(Shown("Canvas_RegisterLogin"));
    ASSERT_TRUE(EventSystem::ClickByName("btn_RegisterLogin_Login"));
    // Canvases get a second to change over; the pages inside the login canvas, further down, are
    // checked without any wait.
    Seconds(1);
    EXPECT_FALSE(Shown("Canvas_RegisterLogin"));
    EXPECT_TRUE(Shown("Canvas_Login"));
    EXPECT_TRUE(Shown("Login"));
    EXPECT_TRUE(Shown("Message1"));
    EXPECT_FALSE(Shown("ForgetPassword1"));
    // From the reset page, back returns to the login page; from there, to the chooser.
    ASSERT_TRUE(EventSystem::ClickByName("btn_Login_Forget"));
    EXPECT_TRUE(Shown("ForgetPassword1"));
    EXPECT_TRUE(Shown("Message2"));
    ASSERT_TRUE(EventSystem::ClickByName("btn_Login_Back"));
    EXPECT_TRUE(Shown("Login"));
    EXPECT_FALSE(Shown("ForgetPassword1"));
    ASSERT_TRUE(EventSystem::ClickByName("btn_Login_Back"));
    Seconds(1);
    EXPECT_FALSE(Shown("Canvas_Login"));
    EXPECT_TRUE(Shown("Canvas_RegisterLogin"));
}

TEST_F(AccountScreensTest, WrongPasswordBringsTheLoginBackWithTheServiceMessage) {
    int failed = 0;
    // Added before the attempt, so that a failure reported twice would be counted as well.
    ui->CanvasLogin()->onLoginFail.AddListener([&] { ++failed; });
    ASSERT_TRUE(LogInThroughTheScreen("rival@example.test", "not-the-password"));
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Shown("Canvas_Login"));
    EXPECT_TRUE(Shown("Canvas_Message"));
    EXPECT_EQ(ui->txt_Message->text(), "Wrong e-mail or password.");
    EXPECT_FALSE(Shown("Canvas_Loading"));
    // A guest session may remain after the failed login; only a signed-in account would be wrong.
    EXPECT_FALSE(social->isAuthenticated && !social->isGuest);
}

TEST_F(AccountScreensTest, RegistrationChecksEachFieldAndEndsOnTheDonePage) {
    auto* screen = ui->CanvasRegister();
    social->ShowRegister();
    Seconds(1);
    EXPECT_TRUE(Shown("Register_Step1"));
    // The birthday list opens on its prompt, which is not a year and is not sent.
    auto* birthday = Named("drop_Register_Birthday")->GetComponent<Engine::UI::Dropdown>();
    // Index 0 is the prompt, so the selected birthday is empty until a year is chosen.
    EXPECT_EQ(birthday->value(), 0);
    EXPECT_EQ(screen->SelectedBirthday(), "");
    EXPECT_EQ(screen->SelectedGender(), "");
    EXPECT_EQ(birthday->options.back().text, "1930");

    // Five units, the shortest name asked of the service.
    std::string name = "N" + std::to_string(1000 + (::getpid() + ++counter) % 9000);
    // The name above always has four digits after the N, because the remainder of 9000 is added to
    // 1000. Process 12345 with counter 1 gives 12346 % 9000 = 3346, hence N4346.
    Type("input_Register_UserName", "Abcd");  // four: refused without asking the service
    EXPECT_TRUE(Marked("input_Register_UserName", false));
    Type("input_Register_UserName", name);
    // The mark for a name or an address comes only with the service's answer, so the test waits
    // for the flag before looking at it.
    ASSERT_TRUE(Answered([&] { return screen->validUserName; }));
    EXPECT_TRUE(Marked("input_Register_UserName", true));
    Type("input_Register_Email", name + "@example.test");
    ASSERT_TRUE(Answered([&] { return screen->validEmail; }));
    EXPECT_TRUE(Marked("input_Register_Email", true));

    struct Case {
        const char* input;
        const char* text;
        bool pass;
    };
    // Types each text and looks at its mark at once, without waiting for the service. The last
    // case for a field is the text that stays in it, so the order of the cases decides whether the
    // next Continue passes.
    auto check = [&](std::initializer_list<Case> cases) {
        for (Case c : cases) {
            Type(c.input, c.text);
            EXPECT_TRUE(Marked(c.input, c.pass)) << c.input << " " << c.text;
        }
    };
    // Six units pass and five do not. The failing text comes last, so it is still in the field
    // when Continue is pressed.
    check({{"input_Register_Password", "abcdef", true}, {"input_Register_Password", "abcde", false}});
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue1"));
    EXPECT_TRUE(Shown("Register_Step1"));  // a failed password keeps page 1
    // Four letters and a two-unit character make six units, just enough.
    check({{"input_Register_Password", "abcd\xF0\x9F\x9A\x97", true}});
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue1"));
    ASSERT_TRUE(Shown("Register_Step2"));
    // Names need two units, which the single four-byte character already has. The first name ends
    // valid and the last name ends on the failing "O", so only the last name holds page 2 back.
    check({{"input_Register_FirstName", "N", false}, {"input_Register_FirstName", "Ne", true},
           {"input_Register_LastName", "\xF0\x9F\x9A\x97", true}, {"input_Register_LastName", "O", false}});
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue2"));
    EXPECT_TRUE(Shown("Register_Step2"));  // the last name has not passed
    Type("input_Register_LastName", "One");
    // Index 2 is "female"; like the birthday list, this one gives an empty value until something
    // is picked.
    Named("drop_Register_Gender")->GetComponent<Engine::UI::Dropdown>()->SetValue(2);
    birthday->SetValue(1);
    EXPECT_EQ(screen->SelectedGender(), "female");
    EXPECT_EQ(screen->SelectedBirthday(), birthday->options[1].text);
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue2"));
    // The last page appears only after the service has answered, and page 2 has to be gone by
    // then.
    ASSERT_TRUE(Answered([&] { return Shown("Register_Step4"); }));
    EXPECT_FALSE(Shown("Register_Step2"));
    EXPECT_EQ(social->user.user_name, name);
    EXPECT_EQ(social->user.gender, "female");

    int done = 0;
    // Added before the final click, since it is the Continue button of the done page that reports
    // success.
    screen->onSuccess.AddListener([&] { ++done; });
    Seconds(1);  // the loading overlay fades out
    ASSERT_TRUE(EventSystem::ClickByName("btn_Register_Continue4"));
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown("Canvas_Register"));

    // The address is not verified yet: the next opening offers verification first.
    social->ShowRegister();
    Seconds(1);
    EXPECT_TRUE(Shown("Register_Step3"));
    // The generated name is the first part of the address, so finding it shows that the label
    // carries this account's address.
    EXPECT_NE(Named("txt_Register_VerifyInfo")->GetComponent<Engine::UI::TextGraphic>()->text().find(name), std::string::npos);
}

TEST_F(AccountScreensTest, SuspendedPlayerSeesTheBannedScreenWhoseOkEndsTheRun) {
    // A suspended account can still log in; the banned screen comes only after BanControl has its
    // answer.
    ASSERT_TRUE(LogInThroughTheScreen("banned@example.test", "banned-pass"));
    ASSERT_TRUE(social->isAuthenticated);
    social->BanControl(0);
    ASSERT_TRUE(Answered([&] { return Shown("Canvas_Banned"); }));
    Seconds(1);
    // Must exist before the click in order to catch the line logged by it.
    Engine::LogCapture log;
    ASSERT_TRUE(EventSystem::ClickByName("btn_Banned_Ok"));
    EXPECT_TRUE(log.Contains("-----> Application Quit"));
    // Quitting is only recorded as a request here, so the process lives on and the test can check
    // it.
    EXPECT_TRUE(Engine::Runtime::QuitRequested());
}

} // namespace
