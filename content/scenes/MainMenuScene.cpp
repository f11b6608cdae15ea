#include "content/scenes/MainMenuScene.h"

#include "content/Content.h"
#include "content/scenes/CoreSceneParts.h"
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
#include "game/core/NewUIHelper.h"
#include "game/core/OpenUrlByCountry.h"
#include "game/core/PlayerPrefsLockButton.h"
#include "game/core/PlayerPrefsUnlockButton.h"
#include "game/core/ToggleSwap.h"
#include "services/SafeAreaHelper.h"
#include "services/SettingsManager.h"

using namespace Engine;
using namespace Content::UIKit;

namespace Content {

namespace {
// The wallet's cash, as the menu shows it.
class CashLabel : public Component {
    ROADVEX_TYPE(CashLabel)
public:
    Ref<UI::TextGraphic> label;
    void Update() override {
        auto* wallet = Game::MnPlayer::Find();
        if (label && wallet) label->SetText(std::to_string(wallet->playerSave.cash) + " $");
    }
};

template <class F>
Utilities::UI::UIElement* MenuButton(const std::string& name, GameObject* parent, const std::string& key, Vector2 pos, F onClick,
                                     Color color = Colors::accent) {
    auto* button = Button(name, parent, "", pos, {260, 56}, color);
    button->GetComponentInChildren<UI::RichText>()->gameObject()->AddComponent<UI::LocalizedText>()->SetKey(key);
    button->clickEvent.AddListener(button, onClick);
    return button;
}

void BuildTopBar(GameObject* canvas) {
    auto* bar = Node("Top Bar", canvas, {0, 320}, {1240, 64});
    Panel(bar, Colors::panel);
    bar->AddComponent<Services::SafeAreaHelper>()->XOffset = 40;
    LocalizedLabel("Title", bar, "MainMenu", 30, {-460, 0}, {300, 56})->color = Colors::accent;
    auto* cash = Label("Cash", bar, "", 26, {480, 0}, {240, 56}, UI::TextAnchor::MiddleRight);
    bar->AddComponent<CashLabel>()->label = cash;
}

// A shop item: its card takes touches once bought; until then its buy button shows the price.
void BuildItem(GameObject* canvas, int n, Vector2 pos) {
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
    item->priceLabel = buy->GetComponentInChildren<UI::RichText>();
    Ref<Game::PlayerPrefsUnlockButton> ref(item);
    buy->clickEvent.AddListener(item, [ref] {
        if (ref) ref->TryBuy();
    });
}

void BuildMenu(GameObject* canvas) {
    Panel(Node("Background", canvas, {0, 0}, {1280, 720}), Colors::background, "");
    BuildTopBar(canvas);

    MenuButton("AvatarButton", canvas, "Avatar", {-420, 160}, [] {
        // What the menu's avatar button does: overlay on, grid filled, menu cameras off.
        auto* picker = Game::AvatarSelection::ins();
        if (!picker) return;
        if (picker->avatarSelectionCanvas) picker->avatarSelectionCanvas->SetActive(true);
        picker->Prepare();
        Game::NewUIHelper::ins()->DeactivateUICameras();
    });
    auto* back = MenuButton("BackButton", canvas, "Back", {-420, 80}, [] {}, Colors::panelLight);
    auto* backer = back->gameObject()->AddComponent<Game::BackButton>();
    Ref<Game::BackButton> backRef(backer);
    back->clickEvent.AddListener(backer, [backRef] {
        if (backRef) backRef->OnClick();
    });

    auto* gift = MenuButton("GiftButton", canvas, "DailyGift", {-420, 0}, [] {}, Colors::ok);
    auto* lock = gift->gameObject()->AddComponent<Game::PlayerPrefsLockButton>();
    lock->key = "GiftTaken";
    lock->buttonCollider = gift->gameObject();
    Ref<Game::PlayerPrefsLockButton> lockRef(lock);
    gift->clickEvent.AddListener(lock, [lockRef] {
        if (!lockRef || lockRef->_bool) return;
        lockRef->OnClick();
        if (auto* wallet = Game::MnPlayer::ins()) wallet->AddCash(250, true, 0, true);
    });

    auto* store = MenuButton("StoreButton", canvas, "Store", {-420, -80}, [] {}, Colors::panelLight);
    auto* link = store->gameObject()->AddComponent<Game::OpenUrlByCountry>();
    link->defaultUrl = "https://roadvex.example/store";
    link->urls = {{"TR", "https://roadvex.example/tr/store"}};
    Ref<Game::OpenUrlByCountry> linkRef(link);
    store->clickEvent.AddListener(link, [linkRef] {
        if (linkRef) linkRef->Open();
    });

    auto* music = Toggle("MusicToggle", canvas, "Music", {-420, -170}, true);
    auto* off = Node("Off", music->gameObject(), {-92, 0}, {26, 26});
    Panel(off, Colors::warning, "RoundedSmall")->raycastTarget = false;
    off->SetActive(false);
    music->gameObject()->AddComponent<Game::ToggleSwap>()->checkmarkOff = off;

    BuildItem(canvas, 1, {80, 60});
    BuildItem(canvas, 2, {360, 60});
}

// The picker's overlay names no UI camera, so it stays live while the menu's cameras are off.
void BuildAvatarPicker() {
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
    UI::RectOf(content)->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    auto* grid = content->AddComponent<UI::GridLayoutGroup>();
    grid->cellSize = {140, 140};
    grid->spacing = {16, 16};
    grid->constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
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
    overlay->SetActive(false);
}
} // namespace

void RegisterMainMenuScene() {
    SceneManager::RegisterScene(kMainMenu, "MainMenu", [](Scene&) {
        auto* settings = Utilities::SettingsManager::ins();
        BuildDebugPanel(settings && settings->settings() && settings->settings()->DebugLog);
        BuildLoader();
        BuildSceneManagers();
        BuildPopup();

        // The menu's widgets take touches through its UI camera.
        auto* uiCamera = GameObject::Create("Menu UI Camera")->AddComponent<UI::UICamera>();
        auto* canvas = Canvas("Menu Canvas");
        canvas->GetComponent<UI::Canvas>()->worldCamera = uiCamera;
        BuildMenu(canvas);
        BuildAvatarPicker();
    });
}

} // namespace Content
