// The Social scene's panels, driven by object name against the local account server.
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"
#include "tools/account-server/AccountServer.h"

using namespace Varnu::SocialApi;

namespace {

class SocialPanelsTest : public SocialTest::AccountServerTest {
protected:
    void SetUp() override {
        AccountServerTest::SetUp();
        Content::RegisterAll();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Social"));
        Frames(1);
    }
    template <class T>
    static T* Named(const char* name) {
        auto* go = Engine::GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static void Click(const char* name) {
        auto* b = Named<Engine::UI::Button>(name);
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    static void Type(const char* name, const std::string& text) {
        auto* f = Named<Engine::UI::InputField>(name);
        ASSERT_NE(f, nullptr) << name;
        f->SetText(text);
    }
    static std::string Shown(const char* name) {
        auto* t = Named<Engine::UI::TextGraphic>(name);
        return t ? t->text() : "<missing>";
    }
};

TEST_F(SocialPanelsTest, SignsInAtStartRegistersAndSendsScoresAndRequests) {
    Engine::LogCapture log;
    ASSERT_TRUE(FramesUntil([&] { return Shown("txtLoginStatus") == "logged in"; }));
    EXPECT_TRUE(log.Contains("Login Success for ID:"));
    auto* birthday = Named<Engine::UI::Dropdown>("dropRegisterBirthday");
    ASSERT_NE(birthday, nullptr);
    EXPECT_EQ(birthday->options.back().text, "1930");

    std::string email = "panel" + std::to_string(::getpid()) + "@example.test";
    Type("inputRegisterEmail", email);
    Type("inputRegisterUserName", "Panel" + std::to_string(::getpid()));
    Type("inputRegisterPass", "pw-panel-1");
    Named<Engine::UI::Dropdown>("dropRegisterGender")->SetValue(1);
    Click("btn_Register");
    ASSERT_TRUE(FramesUntil([&] { return Shown("txtLoginEmail") == email; })) << VarnuSocial::Find()->socialUI->txt_Message->text();
    auto* social = VarnuSocial::Find();
    EXPECT_EQ(social->user.gender, "female");

    server->ClearRequests();
    Type("inputScore", "12x");
    Click("btn_SendScore");  // not a number: nothing goes out
    Type("inputUserId", "abc");
    Click("btn_SendRequest");
    Frames(30);
    EXPECT_TRUE(server->Requests().empty());

    Type("inputScore", "4200");
    Click("btn_SendScore");
    auto message = social->socialUI->txt_Message;
    ASSERT_TRUE(FramesUntil([&] { return message->text() == "Score Başarıyla kaydedildi"; }));
    Click("btn_GetPositions");
    ASSERT_TRUE(FramesUntil([&] { 
        return message->text().rfind("Today Position: ", 0) == 0 && message->text().find(" - Score: 4200\nThis Week Position: ") != std::string::npos;
    })) << message->text();

    Type("inputUserId", "1");
    Click("btn_SendRequest");
    ASSERT_TRUE(FramesUntil([&] { return message->text() == "İstek Başarılı"; }));
}

} // namespace
