#include "content/social/SocialScene.h"

#include "content/Content.h"
#include "content/social/SocialOverlays.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "social/Panels/FriendItem.h"
#include "social/Panels/SocialApiAuth.h"
#include "social/Panels/SocialApiFriendship.h"
#include "social/Panels/SocialApiScoreBoards.h"
#include "social/Panels/SocialGlobal.h"
#include "social/VarnuSocial.h"

using namespace Engine;
using namespace Varnu::SocialApi;

namespace Content {
namespace {
namespace Kit = UIKit;

template <class T>
Ref<T> R(T* p) {
    return Ref<T>(p);
}

Ref<Engine::UI::TextGraphic> Field(const std::string& name, GameObject* parent, const std::string& caption, float y) {
    Kit::Label(name + "Caption", parent, caption, 15, {-120, y}, {140, 18}, Engine::UI::TextAnchor::MiddleLeft, Kit::Colors::muted);
    return Ref<Engine::UI::TextGraphic>(Kit::PlainLabel(name, parent, "", 15, {70, y}, {240, 18}, Engine::UI::TextAnchor::MiddleLeft));
}

void BuildGlobalBar(GameObject* canvas) {
    auto* bar = Kit::Node("SocialGlobal", canvas, {0, 320}, {1240, 60});
    Kit::Panel(bar, Kit::Colors::panel);
    auto* global = bar->AddComponent<SocialGlobal>();
    global->deviceId = R(Kit::Input("deviceId", bar, "device id", {-470, 0}, 260));
    struct Entry {
        const char* name;
        const char* caption;
        void (SocialGlobal::*action)();
    };
    Entry entries[] = {{"btn_Global_Login", "Sign in", &SocialGlobal::Login},
                       {"btn_Global_LogOut", "Sign out", &SocialGlobal::LogOut},
                       {"btn_Global_RegisterLogin", "Account", &SocialGlobal::BtnRegisterLogin},
                       {"btn_Global_Friends", "Friends", &SocialGlobal::BtnFriends},
                       {"btn_Global_Notifications", "News", &SocialGlobal::BtnNotifications},
                       {"btn_Global_ScoreBoard", "Scores", &SocialGlobal::BtnScoreBoard}};
    float x = -250;
    Ref<SocialGlobal> ref(global);
    for (auto& e : entries) {
        auto* b = SocialOverlays::Button(e.name, bar, e.caption, {x, 0}, {140, 44});
        auto action = e.action;
        b->onClick.AddListener(global, [ref, action] {
            if (ref) ((*ref).*action)();
        });
        x += 150;
    }
}

void BuildAuthPanel(GameObject* canvas) {
    auto* panel = Kit::Node("SocialApiAuth", canvas, {-420, -40}, {380, 560});
    Kit::Panel(panel, Kit::Colors::panel);
    auto* auth = panel->AddComponent<SocialApiAuth>();
    Kit::Label("Title", panel, "Account", 24, {0, 250}, {340, 36});
    auth->inputRegisterEmail = R(Kit::Input("inputRegisterEmail", panel, "e-mail", {0, 205}, 320));
    auth->inputRegisterUserName = R(Kit::Input("inputRegisterUserName", panel, "user name", {0, 160}, 320));
    auth->inputRegisterPass = R(Kit::Input("inputRegisterPass", panel, "password", {0, 115}, 320, true));
    auth->inputRegisterFirst = R(Kit::Input("inputRegisterFirst", panel, "first name", {-82, 70}, 156));
    auth->inputRegisterLast = R(Kit::Input("inputRegisterLast", panel, "last name", {82, 70}, 156));
    auth->dropRegisterGender = R(Kit::Dropdown("dropRegisterGender", panel, {"male", "female"}, {-82, 25}, 156));
    auth->dropRegisterBirthday = R(Kit::Dropdown("dropRegisterBirthday", panel, {}, {82, 25}, 156));
    auth->inputLoginEmail = R(Kit::Input("inputLoginEmail", panel, "login e-mail", {0, -25}, 320));
    auth->inputLoginPass = R(Kit::Input("inputLoginPass", panel, "login password", {0, -70}, 320, true));
    auth->txtLoginId = Field("txtLoginId", panel, "Id", -98);
    auth->txtLoginUserName = Field("txtLoginUserName", panel, "User", -116);
    auth->txtLoginEmail = Field("txtLoginEmail", panel, "E-mail", -134);
    auth->txtLoginCountry = Field("txtLoginCountry", panel, "Country", -152);
    auth->txtLoginStatus = Field("txtLoginStatus", panel, "Status", -170);
    auth->txtLoginName = Field("txtLoginName", panel, "Name", -188);
    auth->txtLoginBirthday = Field("txtLoginBirthday", panel, "Birthday", -206);
    auth->txtLoginGender = Field("txtLoginGender", panel, "Gender", -224);
    // Addresses and names run longer than the kit's default limit.
    for (auto* f : {auth->inputRegisterEmail.Get(), auth->inputRegisterUserName.Get(), auth->inputRegisterPass.Get(),
                    auth->inputLoginEmail.Get(), auth->inputLoginPass.Get()})
        f->characterLimit = 254;
    Ref<SocialApiAuth> ref(auth);
    auto wire = [&](const char* name, const char* caption, float x, void (SocialApiAuth::*action)()) {
        SocialOverlays::Button(name, panel, caption, {x, -258}, {110, 40})->onClick.AddListener(auth, [ref, action] {
            if (ref) ((*ref).*action)();
        });
    };
    wire("btn_Register", "Register", -120, &SocialApiAuth::BtnRegister);
    wire("btn_SignIn", "Log in", 0, &SocialApiAuth::BtnLogin);
    wire("btn_SignOut", "Log out", 120, &SocialApiAuth::BtnLogOut);
}

GameObject* FriendRow(GameObject* container) {
    auto* row = Kit::Node("FriendItem", container, {0, -36.0f * float(container->transform()->childCount())}, {340, 34});
    auto* item = row->AddComponent<Items::FriendItem>();
    item->txtUserName = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtUserName", row, "", 18, {-60, 0}, {200, 30}, Engine::UI::TextAnchor::MiddleLeft));
    item->btnAccept = R(SocialOverlays::Button("btnAccept", row, "OK", {90, 0}, {60, 30}));
    item->btnCancel = R(SocialOverlays::Button("btnCancel", row, "No", {150, 0}, {60, 30}));
    return row;
}

void BuildFriendshipPanel(GameObject* canvas) {
    auto* panel = Kit::Node("SocialApiFriendship", canvas, {0, -40}, {380, 560});
    Kit::Panel(panel, Kit::Colors::panel);
    auto* friends = panel->AddComponent<SocialApiFriendship>();
    Kit::Label("Title", panel, "Friends", 24, {0, 250}, {340, 36});
    friends->inputUserId = R(Kit::Input("inputUserId", panel, "player id", {-60, 205}, 200));
    Ref<SocialApiFriendship> ref(friends);
    SocialOverlays::Button("btn_SendRequest", panel, "Add", {110, 205}, {100, 40})->onClick.AddListener(friends, [ref] {
        if (ref) ref->BtnSendRequest();
    });
    friends->friendItem = &FriendRow;
    friends->requests = Ref<GameObject>(Kit::Node("requests", panel, {0, 150}, {340, 10}));
    friends->ignoredRequests = Ref<GameObject>(Kit::Node("ignoredRequests", panel, {0, 20}, {340, 10}));
    friends->myFriends = Ref<GameObject>(Kit::Node("myFriends", panel, {0, -110}, {340, 10}));
}

void BuildScorePanel(GameObject* canvas) {
    auto* panel = Kit::Node("SocialApiScoreBoards", canvas, {420, -40}, {380, 560});
    Kit::Panel(panel, Kit::Colors::panel);
    auto* scores = panel->AddComponent<SocialApiScoreBoards>();
    Kit::Label("Title", panel, "Scores", 24, {0, 250}, {340, 36});
    scores->inputScoreBoard = R(Kit::Input("inputScoreBoard", panel, "board", {0, 205}, 320));
    scores->inputScoreBoard->SetText("world");
    scores->inputScore = R(Kit::Input("inputScore", panel, "score", {0, 160}, 320));
    Ref<SocialApiScoreBoards> ref(scores);
    auto wire = [&](const char* name, const char* caption, float y, void (SocialApiScoreBoards::*action)()) {
        SocialOverlays::Button(name, panel, caption, {0, y}, {240, 44})->onClick.AddListener(scores, [ref, action] {
            if (ref) ((*ref).*action)();
        });
    };
    wire("btn_SendScore", "Send score", 105, &SocialApiScoreBoards::SendScore);
    wire("btn_GetPositions", "My positions", 50, &SocialApiScoreBoards::GetPositions);
    wire("btn_ShowScoreBoard", "Score board", -5, &SocialApiScoreBoards::ShowScoreBoard);
}
} // namespace

void RegisterSocialScene() {
    SocialOverlays::Install();
    SceneManager::RegisterScene(kSocial, "Social", [](Scene&) {
        VarnuSocial::ins();  // the facade first: it survives loads and owns the overlays
        auto* canvas = Kit::Canvas("Social Canvas");
        Kit::Panel(Kit::Node("Background", canvas, {0, 0}, {1280, 720}), Kit::Colors::background, "");
        BuildGlobalBar(canvas);
        BuildAuthPanel(canvas);
        BuildFriendshipPanel(canvas);
        BuildScorePanel(canvas);
    });
}

} // namespace Content
