/*
 * Builds the main menu scene and the small components that keep it consistent while it runs. The
 * scene builder first sets up the managers, level tables and sprites, then the backdrop, garage,
 * screens, news line and avatar picker that use them. The menu screens persist across visits,
 * whereas the camera, picker, back-key handler and offer counter are made again each time, so the
 * builder reconnects the old screens to the new objects. Sound settings are shared through the
 * player's save, which MusicSwitch both writes and polls.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/QualityTiers.h"
#include "content/Content.h"
#include "content/race/LevelTables.h"
#include "content/scenes/CareerLevels.h"
#include "content/scenes/CoreSceneParts.h"
#include "content/scenes/MenuScreens.h"
#include "content/scenes/RegionNames.h"
#include "content/scenes/garage/GarageScreen.h"
#include "content/ui/MenuSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UICamera.h"
#include "game/core/AvatarSelection.h"
#include "game/core/BackButton.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/NewUIHelper.h"
#include "game/core/OpenUrlByCountry.h"
#include "game/core/PlayerPrefsLockButton.h"
#include "game/core/PlayerPrefsUnlockButton.h"
#include "game/core/ToggleSwap.h"
#include "game/core/MnAssets.h"
#include "game/core/ScriptOrder.h"
#include "game/frontend/DailyBonus.h"
#include "game/frontend/MnUiMain.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/OfferCounter.h"
#include "game/frontend/TextSlider.h"
#include "game/frontend/UIMenuManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/Atlases.h"
#include <algorithm>
#include "services/SafeAreaHelper.h"
#include "game/frontend/UIHelper.h"
#include "services/SettingsManager.h"

using namespace Engine;
using namespace Content::UIKit;

namespace Content {

namespace {
// The device back key: the menu manager closes dialogs, popups and panels first; a press it
// spent on one of those does nothing more.
class MenuBackKey : public Component {
    ROADVEX_TYPE(MenuBackKey)
public:
    void Update() override {
        // BackKeyTaken is asked in the same frame as the key press, so UIMenuManager must have had
        // its turn first; menuManagerFirst below sets that order.
        if (!Input::backKeyDown() || Game::UIMenuManager::BackKeyTaken()) return;
        // The windows over a screen close before the screen goes back (else back on the main
        // screen asked to quit over an open settings window).
        if (auto* menu = Game::MnUiMain::Find()) {
            // Each branch returns, so one press closes one window: settings first, then the popup,
            // and only then does the screen's own back button act.
            if (menu->refSettings && menu->refSettings->activeInHierarchy()) return Game::MnUiMain::Show(menu->refSettings, false);
            if (menu->refPopups && menu->refPopups->activeInHierarchy()) return Game::UIHelper::PopupClose();
        }
        if (auto* go = GameObject::Find("BackButton"); go && go->activeInHierarchy())
            if (auto* back = go->GetComponent<Game::BackButton>()) back->OnClick();
    }
};
// An order below the default of 0 puts UIMenuManager ahead of MenuBackKey. Without it, one press
// could close a dialog and also leave the screen.
const Game::ScriptOrder menuManagerFirst("UIMenuManager", -50);

// The menu's music switch and the settings window's are one saved setting: each shows what the
// other changed.
class MusicSwitch : public Component {
    ROADVEX_TYPE(MusicSwitch)
public:
    Ref<GameObject> offMark;

    void Awake() override {
        toggle_ = GetComponent<UI::Toggle>();
        if (!toggle_) return;
        // A change by the player is stored as full volume or silence, applied to the running
        // scene's audio, then saved. Without a wallet nothing is changed.
        toggle_->onValueChanged.AddListener(this, [](bool on) {
            auto* wallet = Game::MnPlayer::ins();
            if (!wallet) return;
            wallet->playerSave.music = on ? 1.0f : 0.0f;
            if (auto* audio = Game::MnSceneAudio::Find()) audio->SetNow(false);
            wallet->Save(false);
        });
    }
    // The save is the source of truth and is polled every frame, so a change made in the settings
    // window shows up here without any link between the two.
    void Update() override {
        auto* wallet = Game::MnPlayer::ins();
        if (!toggle_ || !wallet) return;
        bool on = wallet->playerSave.music > 0;
        // The silent setter matters. A saved volume of 0.4 counts as on, and a notifying setter
        // would run the listener above and overwrite it with 1.0.
        if (toggle_->isOn() != on) toggle_->SetIsOnWithoutNotify(on);
        // The mark must be the opposite of `on`, so equal values mean it is out of step: with
        // music on and the mark active, it is hidden.
        if (offMark && offMark->activeSelf() == on) offMark->SetActive(!on);
    }

private:
    Ref<UI::Toggle> toggle_;
};

// The caption comes from the localisation key, so the button is created with an empty text. The
// button is returned so that a caller can add listeners needing objects that do not exist yet, as
// the gift and store buttons do.
template <class F>
Utilities::UI::UIElement* MenuButton(const std::string& name, GameObject* parent, const std::string& key, Vector2 pos, F onClick,
                                     Color color = Colors::accent) {
    auto* button = Button(name, parent, "", pos, {260, 56}, color);
    button->GetComponentInChildren<UI::RichText>(true)->gameObject()->AddComponent<UI::LocalizedText>()->SetKey(key);
    button->clickEvent.AddListener(button, onClick);
    return button;
}

// A shop item: its card takes touches once bought; until then its buy button shows the price.
void BuildItem(GameObject* canvas, int n, Vector2 pos) {
    // For n = 1 this is "UnlockBuy1", which serves as both the unlock's key and the buy button's
    // object name. Changing the pattern would detach purchases already stored under the old key.
    std::string key = "UnlockBuy" + std::to_string(n);
    auto* card = Node("Item" + std::to_string(n), canvas, pos, {240, 170});
    Panel(card, Colors::panelLight);
    LocalizedLabel("Name", card, "Item" + std::to_string(n), 24, {0, 50}, {220, 40});
    auto* item = card->AddComponent<Game::PlayerPrefsUnlockButton>();
    item->price = 500;
    item->key = key;
    item->unlockedCollider = card;
    // Under the buy button, so it shows once the button goes.
    LocalizedLabel("Owned", card, "Owned", 24, {0, -40}, {200, 52})->color = Colors::ok;
    auto* buy = Button(key, card, "", {0, -40}, {200, 52});
    item->unlockButton = buy->gameObject();
    item->priceLabel = buy->GetComponentInChildren<UI::RichText>(true);
    Ref<Game::PlayerPrefsUnlockButton> ref(item);
    buy->clickEvent.AddListener(item, [ref] {
        if (ref) ref->TryBuy();
    });
}

// What the first menu carried, kept on the main screen: avatar, daily gift, store link, music
// switch and the two one-time items.
void BuildMenu(GameObject* canvas) {

    MenuButton("AvatarButton", canvas, "Avatar", {-470, 170}, [] {
        // What the menu's avatar button does: overlay on, grid filled, menu cameras off.
        auto* picker = Game::AvatarSelection::ins();
        if (!picker) return;
        if (picker->avatarSelectionCanvas) picker->avatarSelectionCanvas->SetActive(true);
        picker->Prepare();
        Game::NewUIHelper::ins()->DeactivateUICameras();
    });
    // The click action is empty because the real one needs the lock component, which can only be
    // added once the button exists.
    auto* gift = MenuButton("GiftButton", canvas, "DailyGift", {-470, 100}, [] {}, Colors::ok);
    auto* lock = gift->gameObject()->AddComponent<Game::PlayerPrefsLockButton>();
    lock->key = "GiftTaken";
    lock->buttonCollider = gift->gameObject();
    Ref<Game::PlayerPrefsLockButton> lockRef(lock);
    gift->clickEvent.AddListener(lock, [lockRef] {
        // The lock is read before OnClick, so a gift already taken returns here and pays nothing.
        if (!lockRef || lockRef->_bool) return;
        lockRef->OnClick();
        if (auto* wallet = Game::MnPlayer::ins()) wallet->AddCash(250, true, 0, true);
    });

    auto* store = MenuButton("StoreButton", canvas, "Store", {-470, 30}, [] {}, Colors::panelLight);
    auto* link = store->gameObject()->AddComponent<Game::OpenUrlByCountry>();
    link->defaultUrl = "https://roadvex.example/store";
    link->urls = {{"TR", "https://roadvex.example/tr/store"}};
    Ref<Game::OpenUrlByCountry> linkRef(link);
    store->clickEvent.AddListener(link, [linkRef] {
        if (linkRef) linkRef->Open();
    });

    // The initial `true` is only a starting value; MusicSwitch brings the toggle in line with the
    // save on its first update.
    auto* music = Toggle("MusicToggle", canvas, "Music", {-470, -40}, true);
    auto* off = Node("Off", music->gameObject(), {-92, 0}, {26, 26});
    Panel(off, Colors::warning, "RoundedSmall")->raycastTarget = false;
    off->SetActive(false);
    music->gameObject()->AddComponent<Game::ToggleSwap>()->checkmarkOff = off;
    // The off mark goes to MusicSwitch as well as ToggleSwap, since a silent change of the toggle
    // raises no event and the mark must still follow it.
    music->gameObject()->AddComponent<MusicSwitch>()->offMark = off;

    // The cards are 170 high, so centres at 140 and -50 leave a gap of 20 between them.
    BuildItem(canvas, 1, {470, 140});
    BuildItem(canvas, 2, {470, -50});
}

// The picker's overlay names no UI camera, so it stays live while the menu's cameras are off.
void BuildAvatarPicker() {
    // Order 20 places the picker above the news line at 6 and below the popup at 50, so a popup
    // can still open over it.
    auto* canvas = Canvas("Avatar Canvas", 20);
    auto* picker = canvas->AddComponent<Game::AvatarSelection>();
    auto* overlay = Node("Avatar Overlay", canvas, {0, 0}, {1280, 720});
    Panel(overlay, Color(0, 0, 0, 0.7f), "");
    auto* card = Node("Avatar Card", overlay, {0, 0}, {720, 520});
    Panel(card, Colors::panel);
    LocalizedLabel("Header", card, "ChooseAvatar", 30, {0, 220}, {600, 50})->color = Colors::accent;
    auto* view = Node("Avatar View", card, {0, 20}, {660, 320});
    Panel(view, Colors::panelLight, "RoundedSmall");
    view->AddComponent<UI::RectMask>();
    auto* content = Node("Avatar Grid", view, {0, 0}, {640, 320});
    // Anchors and pivot at the top centre keep the first row in place while the grid grows
    // downwards.
    UI::RectOf(content)->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    auto* grid = content->AddComponent<UI::GridLayoutGroup>();
    grid->cellSize = {140, 140};
    grid->spacing = {16, 16};
    grid->constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four cells of 140 with three gaps of 16 take 608 of the grid's 640 width. Two rows take 296
    // of the 320-high view, so a third row is reached by scrolling.
    grid->constraintCount = 4;
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->content = Ref<UI::RectTransform>(UI::RectOf(content));
    scroll->horizontal = false;
    picker->avatarSelectionCanvas = overlay;
    picker->avatarContent = content->transform();
    picker->scroll = scroll;
    picker->cellTemplate = {"AvatarCell", [](GameObject& root) {
                                UI::RectOf(&root)->sizeDelta = {140, 140};
                                Panel(&root, Colors::panel);
                                auto* cell = root.AddComponent<Game::AvatarItem>();
                                // The frame is 140 wide and the photo drawn over it 120, so a
                                // selected cell shows a border 10 wide. Neither takes touches,
                                // which leaves them to the button on the root.
                                auto* frame = Node("Frame", &root, {0, 0}, {140, 140});
                                Panel(frame, Colors::accent, "RoundedSmall")->raycastTarget = false;
                                frame->SetActive(false);
                                cell->selectionFrame = frame;
                                auto* photo = Node("Photo", &root, {0, 0}, {120, 120})->AddComponent<UI::Image>();
                                photo->raycastTarget = false;
                                cell->avatarImage = photo;
                                cell->button = root.AddComponent<Utilities::UI::UIElement>();
                                root.SetActive(false);
                            }};
    Ref<Game::AvatarSelection> ref(picker);
    MenuButton("AvatarConfirm", card, "Select", {160, -200}, [ref] {
        if (ref) ref->SelectButton();
    });
    MenuButton("AvatarGallery", card, "Gallery", {-160, -200}, [ref] {
        if (ref) ref->SelectAvatar();
    }, Colors::panelLight);
    // The overlay starts hidden; the menu's avatar button activates it and then has the picker
    // prepare its grid.
    overlay->SetActive(false);
}

// The backdrop canvas is screen-space and would cover the garage's preview car: it steps aside
// while the garage screen is open.
class GarageBackdrop : public Component {
    ROADVEX_TYPE(GarageBackdrop)
public:
    Ref<GameObject> backdrop;
    // Running after the regular updates lets this see a garage opened or closed earlier in the
    // same frame. The backdrop is touched only when its state disagrees: active while the garage
    // is open, or inactive while it is closed.
    void LateUpdate() override {
        auto* garage = Game::MnUiGarage::Find();
        bool open = garage && garage->refGarage && garage->refGarage->activeInHierarchy();
        if (backdrop && backdrop->activeSelf() == open) backdrop->SetActive(!open);
    }
};
} // namespace

// The scene's own backdrop: the menu's screens draw over it, a race has none.
GameObject* BuildBackdrop() {
    auto* canvas = Canvas("Menu Backdrop", -10);
    Panel(Node("Background", canvas, {0, 0}, {1280, 720}), Colors::background, "");
    auto* picture = Node("img_Backdrop_Scene", canvas, {0, 0}, {1280, 720})->AddComponent<UI::Image>();
    // With the present scene list the name is "Menu/Highway". front() needs at least one entry in
    // RaceScenes, and the menu sprites have to be registered before this runs.
    picture->sprite = UI::Atlases::FindSprite("Menu/" + RaceScenes().front().name);
    picture->color = Color(1, 1, 1, 0.22f);
    picture->raycastTarget = false;
    Panel(Node("img_Backdrop_Shade", canvas, {0, -200}, {1280, 320}), Color(0.05f, 0.06f, 0.08f, 0.6f), "Shade")->raycastTarget = false;
    return canvas;
}

// The news line at the bottom: each copy slides right to left with its own tween.
void BuildNewsLine() {
    auto* canvas = Canvas("News Canvas", 6);
    auto* strip = Node("pnl_News", canvas, {0, -338}, {1280, 40});
    Panel(strip, Color(0, 0, 0, 0.45f), "");
    // The mask clips the copies to the strip, since they start and end their slide beyond its 1280
    // width.
    strip->AddComponent<UI::RectMask>();
    auto* slider = strip->AddComponent<Game::TextSlider>();
    slider->spawnLocation = 700;
    slider->speed = 1;
    slider->destroyTime = 9;
    slider->spawnTime = 4.5f;
    slider->newsTemplate = {"NewsItem", [](GameObject& root) {
                                UI::RectOf(&root)->sizeDelta = {1200, 36};
                                auto* t = Label("lbl_News_Text", &root, "", 20, {0, 0}, {1200, 36}, UI::TextAnchor::MiddleLeft, Colors::muted);
                                t->raycastTarget = false;
                                auto* tween = root.AddComponent<UI::TweenPosition>();
                                // The slide covers 2600 units in a duration of 13, an average of
                                // 200 per second. Changing either end without the duration changes
                                // the reading speed.
                                tween->from = {700, 0, 0};
                                tween->to = {-1900, 0, 0};
                                tween->duration = 13;
                                tween->PlayForward();
                            }};
}

void RegisterMainMenuScene() {
    SceneManager::RegisterScene(kMenuExtras, "MenuExtras", [](Scene&) {});
    SceneManager::RegisterScene(kMainMenu, "MainMenu", [](Scene&) {
        BuildQualityTiers();
        auto* settings = Utilities::SettingsManager::ins();
        // Missing settings count as debug mode off, and the panel is built either way.
        BuildDebugPanel(settings && settings->settings() && settings->settings()->DebugLog);
        BuildLoader();
        BuildSceneManagers();
        BuildPopup();

        // The career the race plays: the shipped level table, one for the board and the road.
        InstallLevelTables();
        InstallRegions();
        std::vector<std::string> scenes;
        for (auto& s : RaceScenes()) scenes.push_back(s.name);
        std::vector<int> bodies;
        // At least one id is listed: a car count of 0 gives {0}, a count of 3 gives {0, 1, 2}.
        for (int id = 0; id < std::max(1, Game::MnAssets::ins()->CarCount()); ++id) bodies.push_back(id);
        // This comes before the backdrop and the screens because they look up menu sprites by name
        // as they are built.
        RegisterMenuSprites(scenes, bodies);
        auto* backdrop = BuildBackdrop();
        // The garage with its preview car and camera; UIHelper::GarageButton opens it.
        BuildGarageStage();
        auto garage = BuildGarage({});
        garage.ui->gameObject()->AddComponent<GarageBackdrop>()->backdrop = backdrop;

        // The menu's widgets take touches through its UI camera.
        auto* uiCamera = GameObject::Create("Menu UI Camera")->AddComponent<UI::UICamera>();
        // The screens come once and stay across races; each visit brings the scene's own parts.
        auto* menu = Game::MnUiMain::Find();
        if (!menu) {
            menu = BuildMenuScreens();
            // This belongs inside the check: the extras are children of the persistent main
            // screen, so building them on every visit would stack duplicates.
            BuildMenu(menu->refMain.Get());
        }
        // The canvas can be left from an earlier visit while the camera is new, so the link is
        // renewed every time and not just when the screens are built.
        if (auto* c = menu->GetComponentInChildren<UI::Canvas>(true)) c->worldCamera = uiCamera;
        auto* manager = GameObject::Create("UIMenuManager")->AddComponent<Game::UIMenuManager>();
        manager->uiCamera = uiCamera->gameObject();
        manager->gameObject()->AddComponent<MenuBackKey>();
        GameObject::Create("DailyBonus")->AddComponent<Game::DailyBonus>();
        auto* offer = GameObject::Create("OfferCounter")->AddComponent<Game::OfferCounter>();
        // The counter is new on each visit and has to find the persistent label again. With no
        // offer button, or none holding a child of that name, its label is left unset.
        if (!menu->offerButtons.empty() && menu->offerButtons[0])
            if (auto* label = menu->offerButtons[0]->transform()->Find("lbl_Main_OfferTimer"))
                offer->label = label->gameObject()->GetComponent<UI::TextGraphic>();
        BuildNewsLine();
        BuildAvatarPicker();
    });
}

} // namespace Content
