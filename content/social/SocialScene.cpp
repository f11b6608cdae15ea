/*
 * Builds the account test scene: an entry bar on top and four columns under it for sign-in,
 * friends, news with game status, and scores. RegisterSocialScene hands the scene manager a
 * builder, which creates the facade, then the canvas, then the panels. A panel builder adds its
 * component, fills the component's fields with the controls it makes, and ties button clicks to
 * the component's methods. Lists work the other way round: the component gets a container and a
 * row function, and NextRow places a new row under the live ones. The friends, news and scores
 * panels also listen to Auth::onLoginSuccess, so their data is asked for again after a sign-in.
 */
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
#include "engine/ui/Image.h"
#include "social/Panels/FriendItem.h"
#include "social/Panels/NotificationItem.h"
#include "social/Panels/ScoreBoardItem.h"
#include "social/Panels/ScoreItem.h"
#include "social/Panels/SocialApiGameStatus.h"
#include "social/Panels/SocialApiNotifications.h"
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
// Columns are 300 wide with centres 313 or 314 apart, which leaves a gap of 13 or 14. The outer
// edges fall at -620 and 620, the same as the full entry bar, inside the 1280 wide background.
// Change the width and the centres together.
constexpr float kColumnWidth = 300;
constexpr float kColumns[] = {-470, -157, 157, 470};

// Takes the type from the pointer, so the assignments below need not spell it out.
template <class T>
Ref<T> R(T* p) {
    return Ref<T>(p);
}

// Makes a caption and value pair on one line and returns only the value text, which starts empty.
// The caption has a name of its own, so a search for the plain name finds the value and not the
// caption.
Ref<Engine::UI::TextGraphic> Field(const std::string& name, GameObject* parent, const std::string& caption, float y) {
    Kit::Label(name + "Caption", parent, caption, 15, {-80, y}, {110, 18}, Engine::UI::TextAnchor::MiddleLeft, Kit::Colors::muted);
    // The Ref is spelled out as TextGraphic here; R would take whatever type PlainLabel returns.
    return Ref<Engine::UI::TextGraphic>(Kit::PlainLabel(name, parent, "", 15, {50, y}, {190, 18}, Engine::UI::TextAnchor::MiddleLeft));
}

// Makes the whole account column: registration inputs on top, login inputs in the middle, and the
// read-only lines for the signed-in player below. The component is added before the controls,
// because they are stored straight into its fields.
void BuildAuthPanel(GameObject* canvas) {
    auto* panel = Kit::Node("SocialApiAuth", canvas, {kColumns[0], -40}, {kColumnWidth, 560});
    Kit::Panel(panel, Kit::Colors::panel);
    auto* auth = panel->AddComponent<SocialApiAuth>();
    Kit::Label("Title", panel, "Account", 24, {0, 250}, {280, 36});
    auth->inputRegisterEmail = R(Kit::Input("inputRegisterEmail", panel, "e-mail", {0, 205}, 280));
    auth->inputRegisterUserName = R(Kit::Input("inputRegisterUserName", panel, "user name", {0, 160}, 280));
    auth->inputRegisterPass = R(Kit::Input("inputRegisterPass", panel, "password", {0, 115}, 280, true));
    auth->inputRegisterFirst = R(Kit::Input("inputRegisterFirst", panel, "first name", {-71, 70}, 138));
    auth->inputRegisterLast = R(Kit::Input("inputRegisterLast", panel, "last name", {71, 70}, 138));
    auth->dropRegisterGender = R(Kit::Dropdown("dropRegisterGender", panel, {"male", "female"}, {-71, 25}, 138));
    auth->dropRegisterBirthday = R(Kit::Dropdown("dropRegisterBirthday", panel, {}, {71, 25}, 138));
    auth->inputLoginEmail = R(Kit::Input("inputLoginEmail", panel, "login e-mail", {0, -25}, 280));
    auth->inputLoginPass = R(Kit::Input("inputLoginPass", panel, "login password", {0, -70}, 280, true));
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
    // The click handlers hold this Ref and not the bare pointer, and test it before use, so a
    // click that finds it empty does nothing.
    Ref<SocialApiAuth> ref(auth);
    // The outer lambda may capture by reference because it is called only inside this function.
    // The listener runs much later, so it copies ref and the member pointer. The component is also
    // passed to AddListener as the listener's owner.
    auto wire = [&](const char* name, const char* caption, float x, void (SocialApiAuth::*action)()) {
        SocialOverlays::Button(name, panel, caption, {x, -258}, {90, 40})->onClick.AddListener(auth, [ref, action] {
            if (ref) ((*ref).*action)();
        });
    };
    wire("btn_Register", "Register", -95, &SocialApiAuth::BtnRegister);
    wire("btn_SignIn", "Log in", 0, &SocialApiAuth::BtnLogin);
    wire("btn_SignOut", "Log out", 95, &SocialApiAuth::BtnLogOut);
}

// Where the next row of a list goes: rows being refilled away stay children until the frame ends.
Vector2 NextRow(GameObject* container, float step) {
    // Only rows not marked for destruction count. Say a list of three is cleared and refilled in
    // one frame: the old rows are still children, but live is 0 and the first new row goes to 0.
    // Counting all children would put it three steps down, at -108 for a step of 36.
    int live = 0;
    for (int i = 0; i < container->transform()->childCount(); ++i)
        if (!container->transform()->GetChild(i)->gameObject()->IsDestroyRequested()) ++live;
    // The callers work this out as an argument of Kit::Node, before the new row exists, so a row
    // doesn't count itself. With two live rows and a step of 36 the next one lands at -72.
    return {0, -step * float(live)};
}

// Row function for the three friend lists. It makes the row with empty text and gives the item
// component its label and buttons; the returned row is for the caller to fill. The step of 36
// leaves 2 between rows 34 high.
GameObject* FriendRow(GameObject* container) {
    auto* row = Kit::Node("FriendItem", container, NextRow(container, 36), {280, 34});
    auto* item = row->AddComponent<Items::FriendItem>();
    item->txtUserName = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtUserName", row, "", 18, {-50, 0}, {170, 30}, Engine::UI::TextAnchor::MiddleLeft));
    item->btnAccept = R(SocialOverlays::Button("btnAccept", row, "OK", {67, 0}, {50, 30}));
    item->btnCancel = R(SocialOverlays::Button("btnCancel", row, "No", {117, 0}, {50, 30}));
    return row;
}

// Builds the friends column with its input, its Add button and three list containers. The same Ref
// serves the login listener and the button, and both test it first.
void BuildFriendshipPanel(GameObject* canvas) {
    auto* panel = Kit::Node("SocialApiFriendship", canvas, {kColumns[1], -40}, {kColumnWidth, 560});
    Kit::Panel(panel, Kit::Colors::panel);
    auto* friends = panel->AddComponent<SocialApiFriendship>();
    Kit::Label("Title", panel, "Friends", 24, {0, 250}, {280, 36});
    friends->inputUserId = R(Kit::Input("inputUserId", panel, "player id", {-45, 205}, 190));
    // Auth's event isn't part of this panel and may fire when the panel has gone, hence the test
    // inside the listener and not only at the time of wiring.
    Ref<SocialApiFriendship> ref(friends);
    // The lists asked for at start usually beat the sign-in; ask again once it is done.
    Auth::onLoginSuccess.AddListener(friends, [ref] {
        if (ref) ref->Refresh();
    });
    SocialOverlays::Button("btn_SendRequest", panel, "Add", {100, 205}, {80, 40})->onClick.AddListener(friends, [ref] {
        if (ref) ref->BtnSendRequest();
    });
    // Stored as a plain function pointer: the component calls it with one of the containers below
    // when it needs a row, so rows can differ in look without a change to the component.
    friends->friendItem = &FriendRow;
    // The three containers sit 130 apart. Three rows at a step of 36 take 108, so that many fit
    // before the next list begins. The containers are only 10 high because rows hang down from
    // them.
    friends->requests = Ref<GameObject>(Kit::Node("requests", panel, {0, 150}, {280, 10}));
    friends->ignoredRequests = Ref<GameObject>(Kit::Node("ignoredRequests", panel, {0, 20}, {280, 10}));
    friends->myFriends = Ref<GameObject>(Kit::Node("myFriends", panel, {0, -110}, {280, 10}));
}

// Returns the node around the text and not the label, so one object stands for the whole sign and
// can be shown or hidden as a unit.
GameObject* Loading(const std::string& name, GameObject* parent, Vector2 pos) {
    auto* sign = Kit::Node(name, parent, pos, {200, 20});
    Kit::Label("Text", sign, "Loading...", 14, {0, 0}, {200, 20}, Engine::UI::TextAnchor::MiddleCenter, Kit::Colors::muted);
    return sign;
}

// Row function for the news list: one line of text over the full width, with a step of 22 for a
// height of 20.
GameObject* NotificationRow(GameObject* container) {
    auto* row = Kit::Node("NotificationItem", container, NextRow(container, 22), {280, 20});
    auto* item = row->AddComponent<Items::NotificationItem>();
    item->txtMessage = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtMessage", row, "", 14, {0, 0}, {280, 20}, Engine::UI::TextAnchor::MiddleLeft));
    return row;
}

// Works on a panel made by the caller, unlike the friends and score builders, because the game
// status shares this column. The caller has already painted the background, so it isn't painted
// here.
void BuildNotificationsPanel(GameObject* panel) {
    auto* notices = panel->AddComponent<SocialApiNotifications>();
    Kit::Label("Title", panel, "News", 24, {0, 250}, {280, 36});
    Ref<SocialApiNotifications> ref(notices);
    Auth::onLoginSuccess.AddListener(notices, [ref] {
        if (ref) ref->GetNotifications();
    });
    SocialOverlays::Button("btn_GetNotifications", panel, "New", {-70, 205}, {130, 40})->onClick.AddListener(notices, [ref] {
        if (ref) ref->GetNotifications();
    });
    SocialOverlays::Button("btn_MarkNotifications", panel, "Mark seen", {70, 205}, {130, 40})->onClick.AddListener(notices, [ref] {
        if (ref) ref->MarkAllNotificatins();
    });
    // The count, the loading sign and the list are all children of this one node, so they move and
    // hide together. Their positions are relative to it: the list at 35 lies at 135 in the column.
    auto* shown = Kit::Node("notificationsObject", panel, {0, 100}, {280, 150});
    notices->notificationsObject = Ref<GameObject>(shown);
    notices->txtNotificationCount = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtNotificationCount", shown, "", 16, {0, 60}, {280, 20}));
    // The sign has the same position as the list container below, so it stands where the first row
    // will appear.
    notices->loadingNotifications = Ref<GameObject>(Loading("loadingNotifications", shown, {0, 35}));
    notices->notifications = Ref<GameObject>(Kit::Node("notifications", shown, {0, 35}, {280, 10}));
    notices->notificationItem = &NotificationRow;
}

// Places its controls downward from the panel's origin, from the title at 0 to the Save button at
// -228. The caller's node is only 10 high and serves as an anchor, not as a frame.
void BuildGameStatusPanel(GameObject* panel) {
    auto* status = panel->AddComponent<SocialApiGameStatus>();
    Kit::Label("GameStatusTitle", panel, "Game status", 22, {0, 0}, {280, 32});
    status->txtUserName = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtUserName", panel, "", 15, {0, -28}, {280, 18}));
    // These values are input fields, so the player can edit them before Save; the user name and
    // custom data are plain labels.
    status->txtLevel = R(Kit::Input("txtLevel", panel, "level", {-71, -65}, 138));
    status->txtMoney = R(Kit::Input("txtMoney", panel, "money", {71, -65}, 138));
    status->txtHealth = R(Kit::Input("txtHealth", panel, "health", {-71, -108}, 138));
    status->txtAmmo = R(Kit::Input("txtAmmo", panel, "ammo", {71, -108}, 138));
    status->txtAdStatus = R(Kit::Input("txtAdStatus", panel, "ads off", {0, -151}, 280));
    status->txtCustomData = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtCustomData", panel, "", 14, {0, -185}, {280, 24}));
    Ref<SocialApiGameStatus> ref(status);
    SocialOverlays::Button("btn_SaveData", panel, "Save", {0, -228}, {120, 40})->onClick.AddListener(status, [ref] {
        if (ref) ref->BtnSaveData();
    });
}

// The button covers the whole row and has an empty caption. The board's name is a separate label,
// which the item component can set without reaching into the button.
GameObject* ScoreBoardRow(GameObject* container) {
    auto* row = Kit::Node("ScoreBoardItem", container, NextRow(container, 28), {280, 26});
    auto* item = row->AddComponent<Items::ScoreBoardItem>();
    item->btnScoreBoard = R(SocialOverlays::Button("btnScoreBoard", row, "", {0, 0}, {280, 26}));
    item->txtScoreBoardName = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtScoreBoardName", row, "", 15, {0, 0}, {260, 24}));
    return row;
}

// Score rows are packed with no gap: step and height are both 15. From a list start of 50, 22 rows
// fit above the column's lower edge at -280. The flag is 21 by 14, the same 3:2 shape as the
// generated flag sprites.
GameObject* ScoreRow(GameObject* container) {
    auto* row = Kit::Node("ScoreItem", container, NextRow(container, 15), {280, 15});
    auto* item = row->AddComponent<Items::ScoreItem>();
    auto* flag = Kit::Node("imgCountry", row, {-128, 0}, {21, 14});
    item->imgCountry = R(flag->AddComponent<Engine::UI::Image>());
    item->txtUserName = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtUserName", row, "", 13, {-20, 0}, {180, 15}, Engine::UI::TextAnchor::MiddleLeft));
    item->txtScore = Ref<Engine::UI::TextGraphic>(Kit::PlainLabel("txtScore", row, "", 13, {100, 0}, {80, 15}, Engine::UI::TextAnchor::MiddleRight));
    return row;
}

// Builds the scores column. It has two lists, the boards at 125 and the scores of a board at 50,
// each with its own loading sign at the list's position and its own row function.
void BuildScorePanel(GameObject* canvas) {
    auto* panel = Kit::Node("SocialApiScoreBoards", canvas, {kColumns[3], -40}, {kColumnWidth, 560});
    Kit::Panel(panel, Kit::Colors::panel);
    auto* scores = panel->AddComponent<SocialApiScoreBoards>();
    Kit::Label("Title", panel, "Scores", 24, {0, 250}, {280, 36});
    scores->inputScoreBoard = R(Kit::Input("inputScoreBoard", panel, "board", {-71, 210}, 138));
    // Gives the score buttons a board name to work with before the user has typed one. The field
    // must be assigned first, as the text is set through it.
    scores->inputScoreBoard->SetText("world");
    scores->inputScore = R(Kit::Input("inputScore", panel, "score", {71, 210}, 138));
    Ref<SocialApiScoreBoards> ref(scores);
    Auth::onLoginSuccess.AddListener(scores, [ref] {
        if (ref) ref->GetLeaderboards();
    });
    // Same scheme as the wiring in the account panel, with a y for the row of buttons. The
    // listener copies ref and action, since both locals are gone when the click comes.
    auto wire = [&](const char* name, const char* caption, float x, float y, void (SocialApiScoreBoards::*action)()) {
        SocialOverlays::Button(name, panel, caption, {x, y}, {66, 40})->onClick.AddListener(scores, [ref, action] {
            if (ref) ((*ref).*action)();
        });
    };
    wire("btn_SendScore", "Send", -105, 165, &SocialApiScoreBoards::SendScore);
    wire("btn_GetPositions", "Places", -35, 165, &SocialApiScoreBoards::GetPositions);
    wire("btn_ShowScoreBoard", "Board", 35, 165, &SocialApiScoreBoards::ShowScoreBoard);
    wire("btn_GetLeaderboards", "Boards", 105, 165, &SocialApiScoreBoards::GetLeaderboards);
    scores->loadingScoreBoards = Ref<GameObject>(Loading("loadingScoreBoards", panel, {0, 125}));
    scores->scoreBoards = Ref<GameObject>(Kit::Node("scoreBoards", panel, {0, 125}, {280, 10}));
    scores->scoreBoardItem = &ScoreBoardRow;
    scores->loadingScores = Ref<GameObject>(Loading("loadingScores", panel, {0, 50}));
    scores->scores = Ref<GameObject>(Kit::Node("scores", panel, {0, 50}, {280, 10}));
    scores->scoreItem = &ScoreRow;
}
} // namespace

// Builds the bar in two forms and returns its node. The compact form has no background panel and
// no device id input, so SocialGlobal's deviceId stays unset there.
GameObject* BuildSocialBar(GameObject* parent, Vector2 pos, bool compact) {
    auto* bar = Kit::Node("SocialGlobal", parent, pos, compact ? Vector2{580, 48} : Vector2{1240, 60});
    if (!compact) Kit::Panel(bar, Kit::Colors::panel);
    auto* global = bar->AddComponent<SocialGlobal>();
    if (!compact) global->deviceId = R(Kit::Input("deviceId", bar, "device id", {-470, 0}, 260));
    // One button of the bar. The compact flag tells whether it is kept in the compact form; the
    // array order is the order from left to right.
    struct Entry {
        const char* name;
        const char* caption;
        void (SocialGlobal::*action)();
        bool compact;
    };
    const Entry entries[] = {{"btn_Global_Login", "Sign in", &SocialGlobal::Login, false},
                             {"btn_Global_LogOut", "Sign out", &SocialGlobal::LogOut, false},
                             {"btn_Global_RegisterLogin", "Account", &SocialGlobal::BtnRegisterLogin, true},
                             {"btn_Global_Friends", "Friends", &SocialGlobal::BtnFriends, true},
                             {"btn_Global_Notifications", "News", &SocialGlobal::BtnNotifications, true},
                             {"btn_Global_ScoreBoard", "Scores", &SocialGlobal::BtnScoreBoard, true}};
    // Compact: four buttons 130 wide at -217.5, -72.5, 72.5 and 217.5, centred in 580. Full: six
    // from -250 to 500, which leaves the left end to the device id input, whose right edge is at
    // -340. Adding an entry means working these out again.
    float x = compact ? -217.5f : -250, step = compact ? 145.0f : 150.0f;
    Vector2 size = compact ? Vector2{130, 44} : Vector2{140, 44};
    Ref<SocialGlobal> ref(global);
    for (auto& e : entries) {
        // Skipped before x moves on, so a left-out entry leaves no hole in the bar.
        if (compact && !e.compact) continue;
        auto* b = SocialOverlays::Button(e.name, bar, e.caption, {x, 0}, size);
        // Copied out of the entry because the array lives only as long as this call, while the
        // listener stays with the button.
        auto action = e.action;
        b->onClick.AddListener(global, [ref, action] {
            if (ref) ((*ref).*action)();
        });
        x += step;
    }
    return bar;
}

// Only registers the builder. The lambda captures nothing, so a build depends on no state left
// from this call.
void RegisterSocialScene() {
    SceneManager::RegisterScene(kSocial, "Social", [](Scene&) {
        VarnuSocial::ins();  // the facade first: it survives loads and owns the overlays
        auto* canvas = Kit::Canvas("Social Canvas");
        // Made before the bar and the panels, so it comes first among the canvas's children and
        // they lie over it.
        Kit::Panel(Kit::Node("Background", canvas, {0, 0}, {1280, 720}), Kit::Colors::background, "");
        BuildSocialBar(canvas, {0, 320}, false);
        BuildAuthPanel(canvas);
        BuildFriendshipPanel(canvas);
        // The third column is made here because two components share it: news on the column node
        // itself, game status on a child node at -20, below the news list.
        auto* middle = Kit::Node("SocialApiNotifications", canvas, {kColumns[2], -40}, {kColumnWidth, 560});
        Kit::Panel(middle, Kit::Colors::panel);
        BuildNotificationsPanel(middle);
        BuildGameStatusPanel(Kit::Node("SocialApiGameStatus", middle, {0, -20}, {kColumnWidth, 10}));
        BuildScorePanel(canvas);
    });
}

} // namespace Content
