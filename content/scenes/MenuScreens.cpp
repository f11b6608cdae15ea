/*
 * Builds the menu's object tree in code and wires its buttons. BuildMenuScreens creates one root
 * with MnUiMain and UIHelper, then passes the MnUiMain pointer through the builders, which store
 * the screens, labels and buttons they make in its fields. A click goes to a UIHelper function or
 * to a game component held by Ref; where both are used, the component runs first so that the next
 * screen sees its result. Screens start hidden. Order matters inside BuildModes: the career board
 * must exist before the mode cards, and the time-of-day buttons before the scene buttons, because
 * the click handlers capture them.
 */
#include "content/scenes/MenuScreens.h"

#include <algorithm>

#include "content/scenes/store/StorePopup.h"
#include "content/social/SocialScene.h"
#include "content/scenes/CareerLevels.h"
#include "content/scenes/CoreSceneParts.h"
#include "content/scenes/ServiceObjects.h"
#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITweener.h"
#include "game/arena/MnRoom.h"
#include "game/arena/UiOnlineProfile.h"
#include "game/core/BackButton.h"
#include "game/core/ToggleObjects.h"
#include "game/frontend/BtnSelect.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/FlagButton.h"
#include "game/frontend/FlagGrid.h"
#include "game/frontend/GiftCounter.h"
#include "game/frontend/LevelButton.h"
#include "game/frontend/LevelSelectionBoard.h"
#include "game/frontend/MnUiMain.h"
#include "game/frontend/PopupLevelInfo.h"
#include "game/frontend/RaceSetupButtons.h"
#include "game/frontend/SettingsMenu.h"
#include "game/frontend/SettingsWindow.h"
#include "game/frontend/UIHelper.h"

using namespace Engine;
using namespace Content::UIKit;
using Game::UIHelper;

namespace Content {

namespace {
using Obj = Ref<GameObject>;

// The caption shown is driven by key through a LocalizedText added to the button's own RichText
// child, so callers pass a text key and not the words. The child is used without a check: Button
// has to create one.
template <class F>
Utilities::UI::UIElement* Btn(const std::string& name, GameObject* parent, const std::string& key, Vector2 pos, Vector2 size, F onClick,
                              Color color = Colors::accent) {
    auto* button = Button(name, parent, "", pos, size, color);
    button->GetComponentInChildren<UI::RichText>(true)->gameObject()->AddComponent<UI::LocalizedText>()->SetKey(key);
    button->clickEvent.AddListener(button, onClick);
    return button;
}

// A node covering the whole 1280 x 720 layout, with child positions counted from its centre. No
// caller passes shown as true, so a screen built here stays closed until other code activates it.
GameObject* Screen(const std::string& name, GameObject* parent, bool shown = false) {
    auto* go = Node(name, parent, {0, 0}, {1280, 720});
    // The active state has to be settled before LogScreenOnOpen is called on the screen: that
    // function reads activeSelf to decide whether the first enabling counts as an opening. A
    // screen hidden here logs its very first opening.
    go->SetActive(shown);
    return go;
}

// A decorative image. It takes no raycasts, so a picture laid over a button does not swallow the
// button's clicks.
UI::Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vector2 pos, Vector2 size) {
    auto* img = Node(name, parent, pos, size)->AddComponent<UI::Image>();
    img->sprite = UI::Atlases::FindSprite(sprite);
    img->raycastTarget = false;
    return img;
}

// The screen's name is part of the label's name, so scr_Mode gets lbl_scr_Mode_Title and each
// titled screen has its own label name. The place is the same for them all.
UI::RichText* Title(GameObject* screen, const std::string& key) {
    auto* t = LocalizedLabel("lbl_" + screen->name() + "_Title", screen, key, 34, {0, 240}, {800, 56});
    t->color = Colors::accent;
    return t;
}

// The layout buttons mark the saved side.
class LayoutMarks : public Component {
    ROADVEX_TYPE(LayoutMarks)
public:
    // Pairs a side's name with its button mark. BuildSettings fills the list, and the names must
    // equal the strings stored in playerSave.layout, since they are compared as text.
    std::vector<std::pair<std::string, Ref<Game::UI::BtnSelect>>> sides;
    // Polls the save instead of waiting for a click, so the marks also follow a layout changed by
    // other code. Without a player the marks keep their last state.
    void Update() override {
        auto* wallet = Game::MnPlayer::Find();
        if (!wallet) return;
        // Each side is set on every pass, which also clears the old choice: with "Left" saved, the
        // Left mark gets true and the Right mark false. A saved value that matches neither clears
        // both.
        for (auto& [side, mark] : sides)
            if (mark) mark->Select(wallet->playerSave.layout == side);
    }
};

// The waiting screen's count, read from the room every frame.
class RoomTimerLabel : public Component {
    ROADVEX_TYPE(RoomTimerLabel)
public:
    // Set by BuildModes after the component is added, so Update checks it before use.
    Ref<UI::TextGraphic> label;
    // The cast cuts the fraction off: 9.8 shows as 9, and the last second shows as 0. With no room
    // to read, the label shows a dash.
    void Update() override {
        auto* room = Game::MnRoom::Find();
        if (label) label->SetText(room ? std::to_string(int(room->timer)) : std::string("-"));
    }
};

// The bar is made with Node and not Screen, so unlike the screens below it is not switched off
// here. The level, cash and gold labels carry starting texts, and their pointers go to MnUiMain so
// that it can replace them.
void BuildTopBar(Game::MnUiMain* m, GameObject* canvas) {
    auto* bar = Node("scr_General", canvas, {0, 0}, {1280, 720});
    m->refGeneral = bar;
    auto* strip = Node("pnl_General_Bar", bar, {0, 322}, {1256, 64});
    Panel(strip, Colors::panel);
    auto* avatar = Node("img_General_Avatar", strip, {-590, 0}, {52, 52});
    Panel(avatar, Colors::panelLight, "Circle");
    m->userSprite = Picture("img_General_AvatarPicture", avatar, "Avatars/Avatar1", {0, 0}, {46, 46});
    // The badge's counter component is placed on the avatar, which must therefore stay active;
    // only the badge circle is hidden and shown.
    BuildMessageBadge(avatar, {20, 20});
    auto* nick = Label("lbl_General_Name", strip, "", 22, {-445, 8}, {220, 30}, UI::TextAnchor::MiddleLeft);
    m->userName = nick;
    LocalizedLabel("lbl_General_LevelCaption", strip, "Level", 16, {-500, -16}, {100, 24})->color = Colors::muted;
    m->maxLevelLb = Label("lbl_General_Level", strip, "1", 18, {-420, -16}, {80, 24}, UI::TextAnchor::MiddleLeft, Colors::accent);
    Picture("img_General_Coin", strip, "Menu/Coin", {250, 0}, {36, 36});
    m->cashLabel = Label("lbl_General_Cash", strip, "0", 26, {345, 0}, {150, 44}, UI::TextAnchor::MiddleLeft);
    auto* star = Picture("img_General_Gold", strip, "UI/Star", {445, 0}, {34, 34});
    star->color = Color(1, 0.82f, 0.25f, 1);
    m->goldLabel = Label("lbl_General_Gold", strip, "0", 26, {510, 0}, {90, 44}, UI::TextAnchor::MiddleLeft);
    Btn("btn_General_Settings", strip, "Settings", {580, 0}, {80, 44}, [] { UIHelper::SettingsButton(); }, Colors::panelLight);
    // The menus' one back button; the device back key reaches it too.
    auto* back = Btn("BackButton", bar, "Back", {-560, 250}, {140, 48}, [] {}, Colors::panelLight);
    // Btn needs a handler before this component can exist on its object, so the button is made
    // with an empty one and the real listener is added below.
    auto* backer = back->gameObject()->AddComponent<Game::BackButton>();
    // The handler keeps a Ref and tests it at click time, so a click that arrives after the
    // component is gone does nothing. The other component handlers in these builders follow the
    // same pattern.
    Ref<Game::BackButton> backRef(backer);
    back->clickEvent.AddListener(backer, [backRef] {
        if (backRef) backRef->OnClick();
    });
}

// The main screen. Its buttons call UIHelper directly and hold no state; only the objects that
// MnUiMain has to reach later are stored in its fields.
void BuildMain(Game::MnUiMain* m, GameObject* canvas) {
    auto* main = Screen("scr_Main", canvas);
    m->refMain = main;
    LogScreenOnOpen(main, "Menu-Main");
    Label("lbl_Main_Title", main, "<b>ROADVEX</b>", 64, {0, 200}, {700, 90});
    LocalizedLabel("lbl_Main_Tagline", main, "Tagline", 22, {0, 148}, {700, 34})->color = Colors::muted;
    Btn("btn_Main_Play", main, "Play", {0, 50}, {360, 96}, [] { UIHelper::ModeButton(); });
    Btn("btn_Main_Garage", main, "Garage", {-130, -60}, {240, 64}, [] { UIHelper::GarageButton(); }, Colors::panelLight);
    auto* gifts = Btn("btn_Main_Gifts", main, "Gifts", {130, -60}, {240, 64}, [] { UIHelper::GiftsMenu(); }, Colors::panelLight);
    auto* badge = Node("img_Main_GiftBadge", gifts->gameObject(), {105, 24}, {34, 34});
    // The badge overlaps the corner of the Gifts button, so its circle must let clicks through to
    // the button.
    Panel(badge, Colors::warning, "Circle")->raycastTarget = false;
    gifts->gameObject()->AddComponent<Game::GiftCounter>()->label = Label("lbl_Main_GiftCount", badge, "4", 18, {0, 0}, {34, 34});
    auto* offer = Btn("btn_Main_Offer", main, "SpecialOffer", {0, -150}, {500, 70}, [] { UIHelper::OfferMenu(); }, Colors::ok);
    Label("lbl_Main_OfferTimer", offer->gameObject(), "22:13:20", 18, {0, -22}, {300, 24});
    // The caption moves up 10 to share the 70 high button with the timer text, which sits 22 below
    // the centre.
    UI::RectOf(offer->GetComponentInChildren<UI::RichText>(true)->gameObject())->anchoredPosition = {0, 10};
    // Both offer buttons go into this list, this wide one first and the small Offers button
    // further down, so code that walks it handles them together.
    m->offerButtons.push_back(Obj(offer->gameObject()));
    auto* flags = Btn("btn_Main_Flags", main, "Flags", {-470, -240}, {180, 48}, [] { UIHelper::FlagsMenu(); }, Colors::panelLight);
    (void)flags;
    auto* other = Btn("btn_Main_PlayNow", main, "PlayNow", {470, -240}, {180, 48}, [] { UIHelper::PlayNowButton(); }, Colors::panelLight);
    m->playNowButton = other->gameObject();
    m->offerButtons.push_back(Obj(Btn("btn_Main_Offers", main, "Offers", {470, -180}, {180, 48}, [] { UIHelper::OfferMenu(); }, Colors::ok)
                                      ->gameObject()));
    BuildSocialBar(main, {0, -240}, true);  // friends, news and scores of the account service
}

// One string, mode, serves as object name suffix, caption key and the value given to ButtonMode.
// Renaming a mode therefore touches the translations and the game code that reads the value, not
// just the label.
GameObject* ModeCard(GameObject* parent, const std::string& mode, const std::string& hintKey, float x, std::function<void()> next) {
    auto* card = Btn("btn_Mode_" + mode, parent, mode, {x, 0}, {340, 300}, [] {}, Colors::panel);
    auto* caption = card->GetComponentInChildren<UI::RichText>(true);
    // The caption moves from the card's centre to its upper part, which leaves the middle free for
    // the hint text.
    UI::RectOf(caption->gameObject())->anchoredPosition = {0, 90};
    caption->fontSize = 34;
    caption->color = Colors::accent;
    LocalizedLabel("lbl_Mode_" + mode + "_Hint", card->gameObject(), hintKey, 20, {0, -10}, {300, 110});
    auto* button = card->gameObject()->AddComponent<Game::ButtonMode>();
    button->value = mode;
    Ref<Game::ButtonMode> ref(button);
    // The component's OnClick runs before next, so the step that opens the following screen
    // already sees whatever the mode choice has set. next runs even when the component is gone.
    card->clickEvent.AddListener(button, [ref, next] {
        if (ref) ref->OnClick();
        next();
    });
    return card->gameObject();
}

// Builds the race set-up screens as children of one parent, scr_Modes. A child is visible only
// while both it and the parent are active, so opening one means switching on two objects.
void BuildModes(Game::MnUiMain* m, GameObject* canvas) {
    auto* modes = Screen("scr_Modes", canvas);
    m->refModes = modes;

    auto* mode = Screen("scr_Mode", modes);
    m->refMode = mode;
    LogScreenOnOpen(mode, "Menu-Mode");
    Title(mode, "ChooseMode");

    auto* board = Screen("scr_Board", modes);
    m->refLevelSelectionBoard = board;
    LogScreenOnOpen(board, "Menu-Career Board");
    Title(board, "Career");
    auto* view = Node("pnl_Board_View", board, {0, -10}, {1120, 440});
    // Clips the row of pages to the 1120 x 440 view. Without the mask the neighbouring pages would
    // show beside the current one while they slide.
    view->AddComponent<UI::RectMask>();
    auto* pages = Node("pnl_Board_Pages", view, {0, 0}, {1120, 440});
    auto* boarder = board->AddComponent<Game::LevelSelectionBoard>();
    // The tween sits on the pages node and not on the board, so a page change moves the level
    // buttons while the title and the arrows stay in place.
    boarder->tween = pages->AddComponent<UI::TweenPosition>();
    boarder->tween->duration = 0.35f;
    auto* assets = Game::MnAssets::ins();
    // Counts at least one level, so a missing or empty table still gives one button and keeps the
    // page arithmetic below from going negative.
    int levels = assets && assets->dbLevels ? std::max(1, int(assets->dbLevels->assets.size())) : 1;
    // The index of the last page, counted from 0. Taking 1 off first keeps an exactly full page
    // from adding an empty one: at 10 levels a page, 10 levels give 9 / 10 = 0 and 11 give 10 / 10
    // = 1.
    boarder->maxBoard = (levels - 1) / kLevelsPerPage;
    for (int i = 0; i < levels; ++i) {
        int page = i / kLevelsPerPage, k = i % kLevelsPerPage;
        // Pages lie 1920 apart, wider than the 1120 view, so a page at rest is alone in it. Within
        // a page there are five columns, 220 apart, and two rows: k = 7 lands at x = -440 + 220 *
        // 2 = 0, y = -120. There is no third row, so a page size above 10 would stack buttons on
        // each other, k = 10 falling on k = 5.
        Vector2 pos{1920.0f * page - 440 + 220 * (k % 5), k < 5 ? 100.0f : -120.0f};
        auto* cell = Btn("btn_Level_" + std::to_string(i + 1), pages, "", pos, {200, 190}, [] {}, Colors::panel);
        // Hides the caption Btn made, as the cell shows a picture and a mission label in its
        // place. This has to come before the mission label is added, while the caption is the only
        // text the search can find.
        cell->GetComponentInChildren<UI::RichText>(true)->gameObject()->SetActive(false);
        auto* b = cell->gameObject()->AddComponent<Game::LevelButton>();
        // The index counts from 0 and the object name from 1: levelIndex 0 belongs to btn_Level_1.
        b->levelIndex = i;
        b->sceneBG = cell->GetComponent<UI::Image>();
        b->sceneSprite = Picture("img_Level_Scene", cell->gameObject(), "", {0, 25}, {184, 120});
        auto* band = Node("img_Level_MissionBG", cell->gameObject(), {0, -65}, {184, 44});
        b->missionBG = Panel(band, Colors::panelLight, "RoundedSmall");
        // The band and the arrow lie on top of the cell's button and must not catch the clicks
        // meant for it.
        b->missionBG->raycastTarget = false;
        b->missionLabel = Label("lbl_Level_Mission", band, "", 22, {0, 0}, {180, 40});
        auto* arrow = Node("img_Level_Arrow", cell->gameObject(), {0, 112}, {36, 36});
        auto* ai = arrow->AddComponent<UI::Image>();
        ai->sprite = GeneratedSprites::Get("ArrowDown");
        ai->color = Colors::accent;
        ai->raycastTarget = false;
        b->arrow = arrow;
        Ref<Game::LevelButton> ref(b);
        cell->clickEvent.AddListener(b, [ref] {
            if (ref) ref->OnClick();
        });
    }
    // Shared by both arrows and, further down, by the Career card. That is why the board is built
    // before the cards.
    Ref<Game::LevelSelectionBoard> boardRef(boarder);
    boarder->prevButton = Btn("btn_Board_Prev", board, "Prev", {-590, -10}, {70, 120}, [boardRef] {
                              if (boardRef) boardRef->PrevBoard();
                          }, Colors::panelLight)->gameObject();
    boarder->nextButton = Btn("btn_Board_Next", board, "Next", {590, -10}, {70, 120}, [boardRef] {
                              if (boardRef) boardRef->NextBoard();
                          }, Colors::panelLight)->gameObject();

    // OpenBoard comes after CareerButton, so it works on the screens as UIHelper has left them.
    ModeCard(mode, "Career", "CareerHint", -380, [boardRef] {
        UIHelper::CareerButton();
        if (boardRef) boardRef->OpenBoard();
    });
    ModeCard(mode, "Endless", "EndlessHint", 0, [] { UIHelper::SceneButton(); });
    ModeCard(mode, "Arena", "ArenaHint", 380, [] { UIHelper::SceneArenaButton(); });

    auto* scene = Screen("scr_Scene", modes);
    m->refScene = scene;
    LogScreenOnOpen(scene, "Menu-Scene");
    Title(scene, "ChooseScene");
    auto* dayTime = Screen("scr_DayTime", modes);
    m->refDayTime = dayTime;
    LogScreenOnOpen(dayTime, "Menu-Day Time");
    Title(dayTime, "ChooseTime");
    // Collects each time of day once, in the order first met: scenes with Day, Night and Day, Dusk
    // would give Day, Night, Dusk. One button is made for each, and the scene buttons later choose
    // which of them show.
    std::vector<std::string> allTimes;
    for (auto& s : RaceScenes())
        for (auto& t : s.dayTimes)
            if (std::find(allTimes.begin(), allTimes.end(), t) == allTimes.end()) allTimes.push_back(t);
    std::vector<std::pair<std::string, Obj>> timeButtons;
    for (size_t i = 0; i < allTimes.size(); ++i) {
        const std::string& t = allTimes[i];
        // Centres the row around x = 0: three buttons stand at -300, 0 and 300, two at -150 and
        // 150. The size is at least 1 inside the loop, so the unsigned subtraction cannot wrap. A
        // button hidden later leaves its gap, as the others are not moved.
        float x = (float(i) - (allTimes.size() - 1) / 2.0f) * 300;
        auto* b = Btn("btn_DayTime_" + t, dayTime, t, {x, 0}, {260, 120}, [] {}, Colors::panel);
        auto* comp = b->gameObject()->AddComponent<Game::ButtonDayTime>();
        comp->value = t;
        Ref<Game::ButtonDayTime> ref(comp);
        b->clickEvent.AddListener(comp, [ref] {
            if (ref) ref->OnClick();
        });
        // Every scene button's handler takes a copy of this list, so it must be complete before
        // the scene loop starts.
        timeButtons.emplace_back(t, Obj(b->gameObject()));
    }
    const auto& scenes = RaceScenes();
    for (size_t i = 0; i < scenes.size(); ++i) {
        const auto& s = scenes[i];
        // The same centring with a step of 420, which leaves 40 between the 380 wide cards: two
        // scenes stand at -210 and 210.
        float x = (float(i) - (scenes.size() - 1) / 2.0f) * 420;
        auto* b = Btn("btn_Scene_" + s.name, scene, s.name, {x, 0}, {380, 300}, [] {}, Colors::panel);
        auto* caption = b->GetComponentInChildren<UI::RichText>(true);
        UI::RectOf(caption->gameObject())->anchoredPosition = {0, -112};
        caption->fontSize = 28;
        Picture("img_Scene_" + s.name, b->gameObject(), "Menu/" + s.name, {0, 22}, {350, 210});
        auto* comp = b->gameObject()->AddComponent<Game::ButtonScene>();
        comp->value = s.name;
        Ref<Game::ButtonScene> ref(comp);
        auto times = s.dayTimes;
        // Three steps in order: the scene is chosen, the time buttons are filtered for it, and
        // only then does the time screen open, so the player does not see the previous scene's
        // times. The lists are captured by value because the handler outlives this function.
        b->clickEvent.AddListener(comp, [ref, times, timeButtons] {
            if (ref) ref->OnClick();
            // Only the times of day this scene is built for.
            for (auto& [t, o] : timeButtons)
                if (o) o->SetActive(std::find(times.begin(), times.end(), t) != times.end());
            UIHelper::DayTimeButton();
        });
    }

    auto* wait = Screen("scr_ArenaWait", modes);
    m->refArenaWait = wait;
    LogScreenOnOpen(wait, "Menu-Arena Wait");
    Title(wait, "WaitingForOpponent");
    auto* timer = Label("lbl_ArenaWait_Timer", wait, "-", 72, {0, 0}, {300, 100}, UI::TextAnchor::MiddleCenter, Colors::accent);
    // The count's component is attached to the waiting screen, while the label it writes is a
    // child of that screen.
    wait->AddComponent<RoomTimerLabel>()->label = timer;

    auto* found = Screen("scr_ArenaFound", modes);
    m->refArenaFound = found;
    Title(found, "OpponentFound");
    // Three slots for two players: slot 0 stays unset so that an actor number can be used as the
    // index without an offset. Code that loops over the whole vector has to skip it.
    m->onlineProfiles.resize(3);  // by actor number: 1 and 2
    for (int actor = 1; actor <= 2; ++actor) {
        // Actor 1 gets the left card and actor 2 the right one, whichever of them is the local
        // player.
        auto* card = Node("pnl_ArenaFound_Profile" + std::to_string(actor), found, {actor == 1 ? -280.0f : 280.0f, 0}, {420, 300});
        Panel(card, Colors::panel);
        auto* p = card->AddComponent<Game::UiOnlineProfile>();
        // The pictures and texts set here are starting values. The profile component gets pointers
        // to them and can put the real player's data in.
        p->pPicSprite = Picture("img_Profile_Picture", card, "Avatars/Avatar" + std::to_string(actor), {-120, 60}, {120, 120});
        p->pFlagSprite = Picture("img_Profile_Flag", card, "Flags/000", {-120, -40}, {72, 48});
        p->pNameLabel = Label("lbl_Profile_Name", card, "", 26, {60, 70}, {240, 40}, UI::TextAnchor::MiddleLeft);
        p->pCarSprite = Picture("img_Profile_Car", card, "Menu/body_0", {60, -30}, {180, 90});
        p->pCarLabel = Label("lbl_Profile_Car", card, "", 20, {60, -100}, {240, 30}, UI::TextAnchor::MiddleLeft);
        m->onlineProfiles[size_t(actor)] = p;
    }
    Label("lbl_ArenaFound_Vs", found, "<b>VS</b>", 48, {0, 0}, {120, 70}, UI::TextAnchor::MiddleCenter, Colors::accent);
}

// An on/off switch drawn as a pill button with "On" and "Off" words.
Game::ToggleObjects* Switch(const std::string& name, GameObject* parent, Vector2 pos, std::function<void()> changed) {
    auto* b = Btn(name, parent, "", pos, {160, 48}, [] {}, Colors::panelLight);
    // The words come from the On and Off nodes, so the button's own caption is hidden. It must be
    // found before those nodes add texts of their own.
    b->GetComponentInChildren<UI::RichText>(true)->gameObject()->SetActive(false);
    auto* t = b->gameObject()->AddComponent<Game::ToggleObjects>();
    auto* on = Node("On", b->gameObject(), {0, 0}, {160, 48});
    // The pill covers the whole button and would otherwise block the click that switches it off.
    Panel(on, Colors::ok, "Pill")->raycastTarget = false;
    LocalizedLabel("lbl_On", on, "On", 20, {0, 0}, {150, 44});
    auto* off = Node("Off", b->gameObject(), {0, 0}, {160, 48});
    LocalizedLabel("lbl_Off", off, "Off", 20, {0, 0}, {150, 44})->color = Colors::muted;
    // The objects for each state. Anything added to these lists follows the switch as well.
    t->true_ = {Obj(on)};
    t->false_ = {Obj(off)};
    Ref<Game::ToggleObjects> ref(t);
    b->clickEvent.AddListener(t, [ref, changed] {
        // When the toggle is gone, changed is not called either, so no setting is stored for a
        // switch that did not move.
        if (!ref) return;
        // The switch flips before changed runs, so a handler that reads the switch gets the new
        // state and not the one the player has just left.
        ref->Toggle();
        changed();
    });
    return t;
}

// Two components sit on one card: SettingsWindow receives the widgets, and SettingsMenu receives
// the control type and layout choices. Handlers reach them through the Refs w and c, and each
// row's widget is stored in the window before the player can use it.
void BuildSettings(Game::MnUiMain* m, GameObject* canvas) {
    auto* screen = Screen("scr_Settings", canvas);
    m->refSettings = screen;
    LogScreenOnOpen(screen, "Menu-Settings");
    Panel(Node("img_Settings_Dim", screen, {0, 0}, {1280, 720}), Color(0, 0, 0, 0.55f), "");
    auto* card = Node("pnl_Settings_Window", screen, {0, -10}, {760, 560});
    Panel(card, Colors::panel);
    auto* window = card->AddComponent<Game::SettingsWindow>();
    auto* controls = card->AddComponent<Game::SettingsMenu>();
    Ref<Game::SettingsWindow> w(window);
    Ref<Game::SettingsMenu> c(controls);
    LocalizedLabel("lbl_Settings_Title", card, "Settings", 32, {0, 240}, {600, 50})->color = Colors::accent;
    // Adds the caption at the left of a row. The key is also the end of the object's name. Rows
    // step down by 60, from y = 170 to y = -190, and each widget must repeat its row's y.
    auto row = [card](const std::string& key, float y) {
        LocalizedLabel("lbl_Settings_" + key, card, key, 22, {-230, y}, {240, 40})->alignment = UI::TextAnchor::MiddleLeft;
    };
    row("Music", 170);
    window->music = Switch("btn_Settings_Music", card, {-20, 170}, [w] {
        if (w) w->Music();
    });
    row("Effects", 110);
    window->effects = Switch("btn_Settings_Effects", card, {-20, 110}, [w] {
        if (w) w->Effects();
    });
    row("Camera", 50);
    window->cam = Dropdown("dd_Settings_Cam", card, {"Outer", "Inner", "Top", "Front"}, {60, 50}, 260);
    // The handler drops the index it is given: Cam takes no argument, so the choice has to be read
    // from the dropdown stored in the window. Quality works the same way.
    window->cam->onValueChanged.AddListener(window, [w](int) {
        if (w) w->Cam();
    });
    row("Control", -10);
    window->control = Dropdown("dd_Settings_Control", card, {"Button", "Gyro", "SteeringWheel", "Hardware"}, {60, -10}, 260);
    window->control->onValueChanged.AddListener(window, [w, c](int) {
        if (!w) return;
        w->Control();
        // Passes the option's text and not its index, so reordering the options does not change
        // what is sent here, but renaming one does.
        if (c && w->control) c->SetControlType(w->control->stringValue());
    });
    row("Layout", -70);
    auto* marks = card->AddComponent<LayoutMarks>();
    // The buttons are 150 wide and centred at -20 and 140, which leaves 10 between them.
    for (auto [side, x] : {std::pair{"Left", -20.0f}, std::pair{"Right", 140.0f}}) {
        std::string s = side;
        // SetLayout gets the side before the window's Layout is called, so Layout can work from
        // the new value.
        auto* b = Btn("btn_Settings_" + s, card, s, {x, -70}, {150, 44}, [w, c, s] {
            if (c) c->SetLayout(s);
            if (w) w->Layout();
        }, Colors::panelLight);
        auto* mark = Node("img_Settings_" + s + "Selected", b->gameObject(), {0, 0}, {150, 44});
        Panel(mark, Colors::accent, "Outline")->raycastTarget = false;
        auto* select = b->gameObject()->AddComponent<Game::UI::BtnSelect>();
        select->active = mark;
        select->btnSelect = b;
        // From here on LayoutMarks drives this mark every frame, so the click handler does not
        // need to touch it.
        marks->sides.emplace_back(s, select);
    }
    row("Quality", -130);
    window->quality = Dropdown("dd_Settings_Quality", card, {"Low", "Medium", "High"}, {60, -130}, 260);
    window->quality->onValueChanged.AddListener(window, [w](int) {
        if (w) w->Quality();
    });
    row("Flag", -190);
    window->flag = Label("lbl_Settings_FlagName", card, "", 20, {10, -190}, {200, 40}, UI::TextAnchor::MiddleLeft);
    Btn("btn_Settings_Flags", card, "Change", {220, -190}, {140, 44}, [] { UIHelper::FlagsMenu(); }, Colors::panelLight);
    Btn("btn_Settings_Save", card, "CloudSave", {-220, -250}, {200, 48}, [w] {
        if (w) w->SaveGame();
    }, Colors::panelLight);
    Btn("btn_Settings_Reset", card, "ResetGame", {0, -250}, {200, 48}, [w] {
        if (w) w->ResetGame();
    }, Colors::warning);
    // The menu is looked up when the button is clicked, and nothing happens if there is none.
    Btn("btn_Settings_Close", card, "Close", {220, -250}, {200, 48}, [] {
        if (auto* menu = Game::MnUiMain::Find()) Game::MnUiMain::Show(menu->refSettings, false);
    });
}

// A popup is only the content of the shared card: the dimming, title and close button belong to
// the area and serve all of them. At 720 x 380 and 20 below the centre its top edge is at y = 170,
// just under the title, which begins at 180.
GameObject* Popup(const std::string& name, GameObject* area) {
    auto* go = Node(name, area, {0, -20}, {720, 380});
    go->SetActive(false);
    return go;
}

// Builds one cell of the flag picker on the root it is handed. BuildPopups gives this function to
// FlagGrid as its button template, so it must not rely on which flag the cell will show. The size
// 150 x 86 has to match the grid's cellSize.
void FlagCell(GameObject& root) {
    UI::RectOf(&root)->sizeDelta = {150, 86};
    Panel(&root, Colors::panelLight, "RoundedSmall");
    auto* b = root.AddComponent<Game::FlagButton>();
    auto* mark = Node("img_Flag_Selection", &root, {0, 0}, {150, 86});
    Panel(mark, Colors::accent, "Outline")->raycastTarget = false;
    // FlagButton gets the outline, picture and name as pointers, since it is the part that knows
    // its flag.
    b->selectionMark = mark;
    b->flagSprite = Picture("img_Flag_Sprite", &root, "", {0, 12}, {66, 44});
    b->flagName = Label("lbl_Flag_Name", &root, "", 15, {0, -28}, {144, 24});
    auto* e = root.AddComponent<Utilities::UI::UIElement>();
    Ref<Game::FlagButton> ref(b);
    e->clickEvent.AddListener(b, [ref] {
        if (!ref) return;
        ref->OnClick();
        // The grid marks the new choice at once.
        for (auto* other : Engine::FindObjectsOfType<Game::FlagButton>(false))
            if (other->selectionMark) other->selectionMark->SetActive(other == ref.Get());
    });
}

// One area holds every popup, so a popup is seen only while the area and the popup itself are both
// active. The single title label is given to MnUiMain to be set for whichever popup opens.
void BuildPopups(Game::MnUiMain* m, GameObject* canvas) {
    auto* area = Screen("scr_Popups", canvas);
    m->refPopups = area;
    Panel(Node("img_Popups_Dim", area, {0, 0}, {1280, 720}), Color(0, 0, 0, 0.6f), "");
    Panel(Node("pnl_Popups_Card", area, {0, 0}, {780, 500}), Colors::panel);
    m->popUpLabel = Label("lbl_Popups_Title", area, "", 32, {0, 205}, {700, 50}, UI::TextAnchor::MiddleCenter, Colors::accent);
    Btn("btn_Popups_Close", area, "Close", {300, 205}, {120, 44}, [] { UIHelper::PopupClose(); }, Colors::panelLight);

    auto* info = Popup("pop_LevelInfo", area);
    m->refPopupLevelInfo = info;
    auto* popup = info->AddComponent<Game::PopupLevelInfo>();
    popup->missionInfoLabel = Label("lbl_LevelInfo_Mission", info, "", 26, {0, 120}, {680, 80});
    LocalizedLabel("lbl_LevelInfo_RewardCaption", info, "Reward", 20, {-200, 40}, {200, 30})->color = Colors::muted;
    Picture("img_LevelInfo_Coin", info, "Menu/Coin", {-240, 0}, {40, 40});
    popup->rewardLabel = Label("lbl_LevelInfo_Reward", info, "", 30, {-150, 0}, {160, 44}, UI::TextAnchor::MiddleLeft);
    popup->carSprite = Picture("img_LevelInfo_Car", info, "Menu/body_0", {180, 10}, {200, 100});
    popup->carName = Label("lbl_LevelInfo_CarName", info, "", 20, {180, -55}, {260, 30});
    // The start button and the waiting group below share the same spot, so only one of them should
    // be active at a time. The group starts hidden, which leaves Start showing.
    m->refStartCareerButton = Btn("btn_LevelInfo_Start", info, "Start", {0, -130}, {300, 72}, [] { UIHelper::CareerStartButton(); })
                                  ->gameObject();
    auto* waitGroup = Node("grp_LevelInfo_Wait", info, {0, -130}, {600, 72});
    LocalizedLabel("lbl_LevelInfo_NoEnergy", waitGroup, "NoEnergy", 22, {-90, 0}, {380, 60});
    Btn("btn_LevelInfo_Golden", waitGroup, "GoldenStart", {190, 0}, {200, 60}, [] {
        if (auto* helper = Engine::FindObjectOfType<Game::UIHelper>()) helper->GoldenStartButton();
    }, Colors::ok);
    waitGroup->SetActive(false);
    m->refCareerWaitGroup = waitGroup;

    auto* cash = Popup("pop_Cash", area);
    m->refPopupCash = cash;
    Picture("img_Cash_Coin", cash, "Menu/Coin", {0, 60}, {96, 96});
    Btn("btn_Cash_Store", cash, "Store", {0, -90}, {240, 60}, [] { UIHelper::StoreButton(); });
    auto* gold = Popup("pop_Gold", area);
    m->refPopupGold = gold;
    Picture("img_Gold_Star", gold, "UI/Star", {0, 120}, {60, 60})->color = Color(1, 0.82f, 0.25f, 1);

    auto* gifts = Popup("pop_Gifts", area);
    m->refPopupGifts = gifts;
    LocalizedLabel("lbl_Gifts_Hint", gifts, "GiftsHint", 22, {0, 110}, {660, 60});
    // These handlers are ordinary member functions, unlike the static UIHelper calls used
    // elsewhere, so each entry stores a member pointer and the click looks up the UIHelper
    // instance to call it on.
    struct Gift {
        const char* name;
        const char* key;
        void (Game::UIHelper::*handler)();
        float x;
    } list[] = {{"btn_Gifts_Facebook", "LikeUs", &Game::UIHelper::FacebookLike, -220},
                {"btn_Gifts_Twitter", "FollowUs", &Game::UIHelper::TweetUs, 0},
                {"btn_Gifts_Youtube", "Subscribe", &Game::UIHelper::YoutubeSubscribe, 220}};
    for (auto& g : list) {
        // Copied so that the lambda holds the pointer itself. The table is a local array and is
        // gone by the time a button is clicked.
        auto handler = g.handler;
        Btn(g.name, gifts, g.key, {g.x, 0}, {200, 80}, [handler] {
            if (auto* helper = Engine::FindObjectOfType<Game::UIHelper>()) (helper->*handler)();
        }, Colors::panelLight);
    }

    auto* flags = Popup("pop_Flags", area);
    m->refPopupFlags = flags;
    auto* view = Node("pnl_Flags_View", flags, {0, -10}, {700, 390});
    view->AddComponent<UI::RectMask>();
    auto* content = Node("pnl_Flags_Grid", view, {0, 0}, {680, 390});
    // Anchors and pivot at the top centre keep the first row at the top of the view, and added
    // rows extend the content downwards for scrolling.
    UI::RectOf(content)->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    auto* layout = content->AddComponent<UI::GridLayoutGroup>();
    layout->cellSize = {150, 86};
    // Four columns take 4 * 150 + 3 * 16 = 648 of the 680 width. Four rows take 4 * 86 + 3 * 12 =
    // 380 of the 390 high view, and further rows are reached by scrolling.
    layout->spacing = {16, 12};
    layout->constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->content = Ref<UI::RectTransform>(UI::RectOf(content));
    scroll->horizontal = false;
    auto* grid = content->AddComponent<Game::FlagGrid>();
    grid->flagAtlas = GeneratedSprites::FlagAtlas();
    grid->grid = layout;
    grid->buttonTemplate = {"FlagCell", FlagCell};
    // The settings window asks the grid for its atlas while the picker is still closed.
    Game::FlagGrid::searchDisableObjects = true;

    auto* store = Popup("pop_Store", area);
    m->refPopupStore = store;
    LogScreenOnOpen(store, "Menu-Store");
    BuildStorePopup(store);
    auto* offer = Popup("pop_Offer", area);
    m->refPopupOffer = offer;
    LogScreenOnOpen(offer, "Menu-Offer");
    LocalizedLabel("lbl_Offer_Soon", offer, "StoreSoon", 24, {0, 0}, {600, 60});
}
} // namespace

// The one entry point. It leaves every screen except the top bar closed and returns the MnUiMain
// that holds them; which one opens first is decided elsewhere.
Game::MnUiMain* BuildMenuScreens() {
    auto* root = GameObject::Create("MnUiMain");
    auto* canvas = Canvas("Menu Canvas", 5);
    // The false keeps the canvas's local layout when it moves under the root.
    canvas->transform()->SetParent(root->transform(), false);
    auto* m = root->AddComponent<Game::MnUiMain>();
    // Has to be on the root as well: the golden start and gift buttons search for a UIHelper
    // instance and do nothing without one.
    root->AddComponent<Game::UIHelper>();
    BuildTopBar(m, canvas);
    BuildMain(m, canvas);
    BuildModes(m, canvas);
    BuildSettings(m, canvas);
    BuildPopups(m, canvas);
    m->canvasAd = Screen("scr_Ad", canvas);
    return m;
}

} // namespace Content
