// The signed-in player's screens: own profile, another player's profile, friends, notifications
// and the score board. Their components find the controls by these names.
#include "content/social/SocialScreens.h"

#include <string>

#include "content/social/SocialKit.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Content {
namespace {
using namespace Engine;
using Engine::UI::TextAnchor;
namespace Kit = UIKit;
using namespace SocialKit;

// Makes an image with no sprite yet, to be filled in at run time. It keeps the sprite's
// proportions inside the given box and ignores the pointer, so a picture laid over a button, as in
// the avatar tiles, does not swallow the click.
UI::Image* Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    auto* img = Kit::Node(name, parent, pos, size)->AddComponent<UI::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// A caption on the left and the value from the service on the right.
UI::Text* InfoLine(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos) {
    // The plain name is kept for the value, and the caption gets a suffix so that a lookup by name
    // cannot mix them up. With pos.x = 70 the caption runs from -120 to 40 and the value from 40
    // to 280, so they meet without overlapping.
    Kit::Label(name + "_Caption", parent, caption, 18, {pos.x - 110, pos.y}, {160, 30}, TextAnchor::MiddleLeft, Kit::Colors::muted);
    return Kit::PlainLabel(name, parent, "", 20, {pos.x + 90, pos.y}, {240, 30}, TextAnchor::MiddleLeft);
}

// Stacks three pages in one card: information, edit form and avatar picker. Just the information
// page is left active; the others are switched off once they are built, so opening the screen
// starts there.
void BuildUser(GameObject* canvas) {
    auto* card = Screen("Canvas_User", canvas, {820, 560});
    Kit::Label("txt_Title", card, "My profile", 30, {0, 240}, {500, 48});
    // The information page first: the own picture is the first "img_User_User" a search meets.
    auto* info = Page("User_Info", card);
    Kit::Panel(Kit::Node("PhotoFrame", info, {-250, 110}, {150, 150}), Kit::Colors::panelLight);
    Picture("img_User_User", info, {-250, 110}, {128, 128});
    // The flag is centred 60 right of and 60 below the photo's centre. The photo reaches 64 each
    // way, so the flag lies over its lower right corner and has to be added after it to draw on
    // top.
    Picture("img_User_Country", info, {-190, 50}, {48, 32});
    float y = 170;
    // The first entry spells out std::pair to fix the element type, and the remaining braces
    // convert to it. Seven lines step down by 40 from 170, so the last one, "Friends", lands at
    // -70, clear of the buttons at -160.
    for (auto [name, caption] : {std::pair{"txt_User_UserName", "User name"}, {"txt_User_Email", "E-mail"}, {"txt_User_Name", "Name"},
                                 {"txt_User_Birthday", "Birth year"}, {"txt_User_Gender", "Gender"}, {"txt_User_Score", "World place"},
                                 {"txt_User_Friends", "Friends"}}) {
        InfoLine(name, info, caption, {70, y});
        y -= 40;
    }
    Button("btn_User_Edit", info, "Edit", {-300, -160}, {160, 50});
    Button("btn_User_Avatar", info, "Avatar", {-120, -160}, {160, 50});
    Button("btn_User_Photo", info, "Gallery", {60, -160}, {160, 50});
    Button("btn_User_Logout", info, "Log out", {260, -160}, {180, 50});

    auto* edit = Page("User_Edit", card);
    Field("input_User_FirstName", edit, "First name", {0, 150});
    Field("input_User_LastName", edit, "Last name", {0, 90});
    CheckedField("input_User_UserPassword", edit, "New password (optional)", {0, 30}, true);
    // Both dropdowns are created with no options; the lists must be filled before the form is of
    // use.
    Kit::Dropdown("drop_User_Gender", edit, {}, {-110, -30}, 200);
    Kit::Dropdown("drop_User_Birthday", edit, {}, {110, -30}, 200);
    Button("btn_User_Back", edit, "Back", {-120, -160});
    Button("btn_User_EditAction", edit, "Save", {120, -160});

    // The picker lies over the information page.
    auto* avatar = Page("User_Avatar", card);
    Kit::Panel(avatar, Kit::Colors::panel, "");  // solid: it covers the information page
    Kit::Label("txt_AvatarTitle", avatar, "Choose an avatar", 26, {0, 200}, {500, 40});
    auto* view = Kit::Node("scroll_User_PhotoView", avatar, {0, 20}, {720, 280});
    view->AddComponent<UI::RectMask>();
    // Unlike the contents made by ScrollList, this one has a fixed size. Four tiles of 130 with
    // three gaps of 16 take 568 of the 700 width, and two rows take 276 of the 280 height, which
    // is room for eight pictures.
    auto* tiles = Kit::Node("scroll_User_PhotoContent", view, {0, 0}, {700, 280});
    auto* grid = tiles->AddComponent<UI::GridLayoutGroup>();
    grid->cellSize = {130, 130};
    grid->spacing = {16, 16};
    grid->constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->content = Ref<UI::RectTransform>(UI::RectOf(tiles));
    scroll->horizontal = false;
    // The template hangs on the page, not in the grid, so the sample tile never takes up a cell.
    // The tile's picture reuses the name "img_User_User", so look it up from the tile and not from
    // the screen.
    SocialKit::RowTemplate("btn_User_AvatarScroll", avatar, [](GameObject& root) {
        UI::RectOf(&root)->sizeDelta = {130, 130};
        Kit::Panel(&root, Kit::Colors::panelLight);  // the frame the picker paints
        root.AddComponent<UI::Button>();
        Picture("img_User_User", &root, {0, 0}, {110, 110});
    });
    Button("btn_User_SelectAvatar", avatar, "Select", {0, -190}, {220, 52});
    avatar->SetActive(false);
    edit->SetActive(false);

    // The close button belongs to the card, not to a page, so it serves all three. It comes after
    // the pages because the picker's solid panel covers the whole card and would otherwise hide
    // it.
    Button("btn_User_Close", card, "X", {370, 240}, {44, 44});
}

// A single card without pages. The labels start empty and the two pictures without sprites, so the
// screen has to be filled for the chosen player each time it opens, or it shows the previous one.
void BuildProfile(GameObject* canvas) {
    auto* card = Screen("Canvas_Profile", canvas, {560, 380});
    Kit::Panel(Kit::Node("PhotoFrame", card, {-160, 50}, {150, 150}), Kit::Colors::panelLight);
    Picture("img_Profile_User", card, {-160, 50}, {128, 128});
    Picture("img_Profile_Country", card, {-100, -10}, {48, 32});
    Kit::PlainLabel("txt_Profile_UserName", card, "", 28, {80, 100}, {300, 40}, TextAnchor::MiddleLeft);
    Kit::PlainLabel("txt_Profile_Name", card, "", 22, {80, 50}, {300, 36}, TextAnchor::MiddleLeft);
    Kit::PlainLabel("txt_Profile_Gender", card, "", 20, {80, 10}, {300, 32}, TextAnchor::MiddleLeft);
    Button("btn_Profile_Close", card, "Close", {0, -140});
}

// A row of the friends or requests list: shading, picture, name and its buttons.
void FriendRow(GameObject& root, bool request) {
    // The size comes first because the template node starts at 0 by 0, and the list's height is
    // added up from it: ten rows of 64 with the default spacing of 6 need 694, so they scroll in a
    // view of 400.
    UI::RectOf(&root)->sizeDelta = {760, 64};
    // The shading is a child of its own, added first so that the picture, name and buttons draw
    // over it.
    Kit::Panel(Kit::Node("background", &root, {0, 0}, {760, 64}), Kit::Colors::panelLight, "RoundedSmall");
    Picture("imgUserPhoto", &root, {-345, 0}, {52, 52});
    Kit::PlainLabel("txtUserName", &root, "", 22, {-160, 0}, {300, 40}, TextAnchor::MiddleLeft);
    // Rows for requests have no "Online" child at all, so code that fills both kinds of row must
    // allow for its absence.
    if (!request) {
        auto* online = Kit::Node("Online", &root, {-300, -18}, {14, 14});
        Kit::Panel(online, Kit::Colors::ok, "Pill");
        online->SetActive(false);
    }
    // In a request row this button moves left to make room for "BtnAccept". The last button is
    // called "BtnDelete" in both kinds and differs just in caption and place, so its handler has
    // to know which list it is in.
    Button("BtnProfile", &root, "Profile", request ? Vector2{110, 0} : Vector2{170, 0}, {130, 44});
    if (request) Button("BtnAccept", &root, "Accept", {245, 0}, {120, 44});
    Button("BtnDelete", &root, request ? "Ignore" : "Remove", request ? Vector2{360, 0} : Vector2{300, 0}, {110, 44});
}

// Fills one tab with a hidden row template, a list and two notices. Both tabs use the same child
// names, so a search has to start at the tab object; started from the canvas, it would meet the
// friends tab first.
void FriendsTab(GameObject* tab, bool requests) {
    // The flag is captured by value because the template keeps the builder and runs it long after
    // this call has returned.
    SocialKit::RowTemplate("item_Friends", tab, [requests](GameObject& root) { FriendRow(root, requests); });
    // Centred at -40 and 400 high, the list ends at 160 at the top, which leaves the line with the
    // total at 190 free on the friends tab.
    ScrollList("scroll_Friends", "Content", tab, {0, -40}, {780, 400});
    Notice("loading_Friends", tab, "Loading...", {0, 60}, false);
    Notice("lbl_NoFriend", tab, requests ? "No friend requests." : "No friends yet: add one by id.", {0, 60}, false);
}

// Lays three tabs on the same spot of the card and leaves the first active. The bars under the tab
// buttons all start hidden, so the screen's component has to light the one that matches the
// visible tab.
void BuildFriends(GameObject* canvas) {
    auto* card = Screen("Canvas_Friends", canvas, {860, 600});
    Kit::Label("txt_Title", card, "Friends", 30, {0, 260}, {500, 48});
    TabButton("btn_Friends_Friends", card, "Friends", {-240, 200}, {220, 50});
    TabButton("btn_Friends_Requests", card, "Requests", {0, 200}, {220, 50});
    TabButton("btn_Friends_RequestCode", card, "Add friend", {240, 200}, {220, 50});

    auto* tab1 = Kit::Node("tab_Friends_1", card, {0, -30}, {820, 480});
    Kit::Label("txt_Friends_TotalCaption", tab1, "Total friends:", 20, {-300, 190}, {200, 32}, TextAnchor::MiddleLeft, Kit::Colors::muted);
    Kit::PlainLabel("txt_Friends_TotalFriend", tab1, "0", 20, {-150, 190}, {100, 32}, TextAnchor::MiddleLeft);
    FriendsTab(tab1, false);
    auto* tab2 = Kit::Node("tab_Friends_2", card, {0, -30}, {820, 480});
    FriendsTab(tab2, true);

    auto* tab3 = Kit::Node("tab_Friends_3", card, {0, -30}, {820, 480});
    Kit::Label("txt_Friends_IdCaption", tab3, "Your Varnu Social ID", 22, {0, 150}, {500, 36}, TextAnchor::MiddleCenter, Kit::Colors::muted);
    Kit::PlainLabel("txt_Friends_UserId", tab3, "", 40, {0, 100}, {400, 56});
    Button("btn_Friends_Share", tab3, "Share", {0, 40}, {200, 48});
    // The id is limited to 10 characters instead of the usual 64. At width 320 the input ends at x
    // = 100 and the button beside it starts at 120.
    Field("input_Friends_FriendId", tab3, "Friend's id", {-60, -70}, false, 10, 320);
    Button("btn_Friends_Add", tab3, "Add", {190, -70}, {140, 52});
    // Tabs are switched off after their contents are built, so their children keep their own
    // active state and appear as soon as the tab is turned on.
    tab2->SetActive(false);
    tab3->SetActive(false);

    Button("btn_Friends_Close", card, "X", {400, 270}, {44, 44});
}

// Follows the layout of the friends tabs: a template beside the list and two notices on one spot,
// both hidden, of which one at most should be shown. The child names repeat in each tab, so look
// them up from the tab.
void NotificationsTab(GameObject* tab) {
    SocialKit::RowTemplate("item_Notification", tab, [](GameObject& root) {
        // The row has to state its height here, as the list adds up these values: five rows of 56
        // with four gaps of 6 make 304.
        UI::RectOf(&root)->sizeDelta = {760, 56};
        Kit::Panel(Kit::Node("background", &root, {0, 0}, {760, 56}), Kit::Colors::panelLight, "RoundedSmall");
        Kit::PlainLabel("txtNotification", &root, "", 20, {0, 0}, {720, 48}, TextAnchor::MiddleLeft);
    });
    ScrollList("scroll_Notifications", "Content", tab, {0, -20}, {780, 420});
    Notice("loading_Notification", tab, "Loading...", {0, 60}, false);
    Notice("lbl_NoData", tab, "No notifications.", {0, 60}, false);
}

void BuildNotifications(GameObject* canvas) {
    auto* card = Screen("Canvas_Notifications", canvas, {860, 600});
    Kit::Label("txt_Title", card, "Notifications", 30, {0, 260}, {500, 48});
    TabButton("btn_Notifications_New", card, "New", {-130, 200}, {220, 50});
    TabButton("btn_Notifications_All", card, "All", {130, 200}, {220, 50});
    Kit::PlainLabel("txt_Notifications_Total", card, "0", 20, {360, 200}, {80, 32});
    // The number in the name counts from 1, in the order of the two buttons above:
    // "tab_Notifications_1" for new ones and "tab_Notifications_2" for all.
    for (int i = 1; i <= 2; ++i) NotificationsTab(Kit::Node("tab_Notifications_" + std::to_string(i), card, {0, -40}, {820, 460}));
    Button("btn_Notifications_Close", card, "X", {400, 270}, {44, 44});
}

// A place on the board: picture, flag, name and score; the list's rows also show their place.
void ScoreSlot(GameObject& root, bool row) {
    // One builder serves the wide list row and the upright card for the first three places. Photo,
    // flag, name and score have the same names in both, so one routine can fill either;
    // "txt_Order" exists in rows alone.
    Vector2 size = row ? Vector2{840, 60} : Vector2{270, 200};
    // For the template this replaces its 0 by 0 size, which the list needs to work out its height.
    // The cards of the first three already have this size.
    UI::RectOf(&root)->sizeDelta = size;
    Kit::Panel(&root, row ? Kit::Colors::panelLight : Kit::Colors::panel, "RoundedSmall");
    if (row) {
        Kit::PlainLabel("txt_Order", &root, "", 22, {-380, 0}, {60, 40});
        Picture("imgUserPhoto", &root, {-320, 0}, {48, 48});
        Picture("img_Flag", &root, {-270, 0}, {36, 24});
        Kit::PlainLabel("txt_userName", &root, "", 22, {-90, 0}, {300, 40}, TextAnchor::MiddleLeft);
        Kit::PlainLabel("txt_score", &root, "", 22, {300, 0}, {200, 40}, TextAnchor::MiddleRight);
    } else {
        Picture("imgUserPhoto", &root, {0, 40}, {96, 96});
        Picture("img_Flag", &root, {60, 0}, {36, 24});
        Kit::PlainLabel("txt_userName", &root, "", 22, {0, -40}, {250, 32});
        Kit::PlainLabel("txt_score", &root, "", 20, {0, -74}, {250, 28});
    }
}

// Builds a scroll view inside another: the outer one moves header, top three and list together,
// and the inner one moves the rows. The list, the top three and both notices start hidden, so
// until data arrives just the frame and header are seen.
void BuildScoreBoard(GameObject* canvas) {
    auto* card = Screen("Canvas_ScoreBoard", canvas, {940, 660});
    Kit::PlainLabel("txt_ScoreBoard_Name", card, "", 30, {0, 290}, {600, 48});
    Button("btn_ScoreBoard_Close", card, "X", {430, 290}, {44, 44});

    // The whole screen scrolls a little, so that the list can take the room of the header.
    auto* view = Kit::Node("scroll_Main", card, {0, -30}, {900, 580});
    view->AddComponent<UI::RectMask>();
    auto* main = Kit::Node("content_Main", view, {0, 0}, {900, 760});
    // Pinned to the view's top edge, the content begins with its header in sight. It is 760 high
    // in a view of 580, which leaves 180 to scroll.
    UI::RectOf(main)->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->content = Ref<UI::RectTransform>(UI::RectOf(main));
    scroll->horizontal = false;

    // Places in the content, whose middle is its origin and whose top is at +380.
    auto* header = Kit::Node("ScoreBoard_Header", main, {0, 330}, {880, 90});
    Kit::Panel(header, Kit::Colors::panelLight, "RoundedSmall");
    Picture("img_ScoreBoard_User", header, {-390, 0}, {72, 72});
    Kit::Label("txt_ScoreBoard_PlaceCaption", header, "My place", 18, {-280, 20}, {140, 28}, TextAnchor::MiddleLeft, Kit::Colors::muted);
    auto* place = Kit::Node("ScoreBoard_Place", header, {-230, -14}, {240, 40});
    auto* row = place->AddComponent<UI::HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleLeft;
    Kit::PlainLabel("txt_ScoreBoard_Order", place, "", 28, {0, 0}, {200, 40}, TextAnchor::MiddleLeft);
    Kit::Label("txt_ScoreBoard_ScoreCaption", header, "Score", 18, {-60, 20}, {140, 28}, TextAnchor::MiddleLeft, Kit::Colors::muted);
    Kit::PlainLabel("txt_ScoreBoard_Score", header, "", 28, {-10, -14}, {240, 40}, TextAnchor::MiddleLeft);
    Kit::Toggle("tgl_ScoreBoard_Source", header, "All players", {200, 0}, true);
    // The period list is created empty and needs its options before a period can be picked.
    Kit::Dropdown("drop_ScoreBoard_Period", header, {}, {360, 0}, 160);

    // From the top down, the header takes 375 to 285, this box 270 to 60 and the list 50 to -370,
    // inside a content that ends at -380. Changing one height means moving the parts below it.
    auto* box = Kit::Node("box_ScoreBoard", main, {0, 165}, {880, 210});
    // Second place on the left, first in the middle and raised, third on the right.
    const Vector2 places[3] = {{0, 10}, {-295, -5}, {295, -5}};
    // The table is indexed by rank, not from left to right: i = 1 makes "ScoreBoard_User2" at x =
    // -295. With cards 270 wide and centres 295 apart, a gap of 25 stays between neighbours.
    for (int i = 0; i < 3; ++i) {
        auto* slot = Kit::Node("ScoreBoard_User" + std::to_string(i + 1), box, places[i], {270, 200});
        ScoreSlot(*slot, false);
        Kit::Label("txt_Medal", slot, std::to_string(i + 1), 26, {-105, 70}, {40, 40}, TextAnchor::MiddleCenter, Kit::Colors::accent);
        // Each card is hidden on its own as well as through the box, so with fewer than three
        // scores the spare cards can stay off. To show a place, both the box and its card have to
        // be activated.
        slot->SetActive(false);
    }
    box->SetActive(false);

    // The template is a child of the outer content, not of the list, so clearing the list's rows
    // does not remove it.
    SocialKit::RowTemplate("item_ScoreBoard", main, [](GameObject& root) { ScoreSlot(root, true); });
    auto* list = ScrollList("scroll_ScoreBoard", "content_ScoreBoard", main, {0, -160}, {860, 420});
    // ScrollList returns the content, so its parent is the masked view. Hiding the view takes the
    // whole list away, including the surface that catches drags.
    list->transform()->parent()->gameObject()->SetActive(false);
    // The notices are centred where the top three stand, so show one of them just while that box
    // is hidden.
    Notice("loading_ScoreBoard", main, "Loading...", {0, 165}, false);
    Notice("lbl_ScoreBoard_NoData", main, "No scores yet.", {0, 165}, false);
}
} // namespace

// Creates the player's screens on the given canvas, each hidden by Screen until it is opened. They
// all fill the same 1280 by 720 area, so the order of the calls decides which one lies on top when
// two are open.
void SocialScreens::BuildPlayerScreens(GameObject* canvas) {
    BuildUser(canvas);
    BuildFriends(canvas);
    BuildNotifications(canvas);
    BuildScoreBoard(canvas);
    // Opened from the friends list, so it draws above it.
    BuildProfile(canvas);
}

} // namespace Content
