/*
 * Builds the garage: a stage with camera, floor and light, a preview car, and a screen of item
 * menus, purchase buttons and performance bars. The code mostly creates nodes and hands them to
 * the game's garage components, which fill and switch them later; taps travel back through
 * listeners that hold checked references. The item prefabs must be registered before BuildGarage
 * runs, because its grids look them up by name, and the stage should exist first so that the main
 * camera can be found. RegisterGarageScene joins these parts into a scene of its own and puts the
 * store popup on top.
 */
#include "content/scenes/garage/GarageScreen.h"

#include "content/QualityTiers.h"
#include "content/scenes/ServiceObjects.h"
#include "content/scenes/store/StorePopup.h"

#include "content/Content.h"
#include "content/cars/CarCatalogue.h"
#include "content/cars/CarFrame.h"
#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPopup.h"
#include "game/core/MsnToggle.h"
#include "game/frontend/ButtonBody.h"
#include "game/frontend/ButtonColor.h"
#include "game/frontend/ButtonWheel.h"
#include "game/frontend/GridBody.h"
#include "game/frontend/GridColor.h"
#include "game/frontend/GridUpgrade.h"
#include "game/frontend/GridWheel.h"
#include "game/frontend/MnGarage.h"
#include "game/frontend/MnUiGarage.h"
#include "game/frontend/PowersPanel.h"
#include "game/frontend/StoreManager.h"
#include "game/frontend/UIStore.h"
#include "game/race/BuilderAll.h"

using namespace Engine;
using namespace Content::UIKit;

namespace Content {

namespace {

template <class F>
UI::Button* TapButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos, Vector2 size, F onClick,
                      Color color = Colors::accent) {
    auto* go = Node(name, parent, pos, size);
    Panel(go, color, "Pill");
    // The caption scales with the button: a height of 52 gives a font size of 20.8, a height of 44
    // gives 17.6.
    Label("Caption", go, caption, size.y * 0.4f, {0, 0}, size, UI::TextAnchor::MiddleCenter, Colors::text);
    auto* b = go->AddComponent<UI::Button>();
    b->onClick.AddListener(b, onClick);
    return b;
}

// A mark that hides with every other mark of its kind when one of them is selected.
GameObject* Mark(const std::string& name, GameObject* parent, const std::string& kind, Vector2 pos, Vector2 size, Color color) {
    auto* go = Node(name, parent, pos, size);
    // Marks lie over or beside the tap area of an item, so they must not catch the tap themselves.
    Panel(go, color, "RoundedSmall")->raycastTarget = false;
    // An empty kind makes an independent mark, as for gift and lock: several items may show theirs
    // at once. A kind such as "ButtonBody" puts the mark in a group of its own, so choosing a
    // wheel leaves the selected body marked.
    if (!kind.empty()) {
        auto* toggle = go->AddComponent<Game::MsnToggle>();
        toggle->eventType = "Toggle";
        toggle->subType = kind;
    }
    // Every mark starts hidden; the item it is handed to decides when it appears.
    go->SetActive(false);
    return go;
}

template <class B>
void ItemButton(GameObject& root, const std::string& kind, bool withName) {
    auto* rt = UI::RectOf(&root);
    // The same 112 by 96 as the cell size in ItemGrid; change both together.
    rt->sizeDelta = {112, 96};
    Panel(&root, Colors::panelLight);
    auto* item = root.AddComponent<B>();
    auto* sprite = Node("Sprite", &root, {0, 8}, {72, 56});
    item->assetSprite = sprite->AddComponent<UI::Image>();
    item->assetSprite->sprite = GeneratedSprites::Get("Rounded");
    item->assetSprite->raycastTarget = false;
    // Only ButtonBody is given a name label and a gift mark. The check has to be made at compile
    // time: with a plain if, these lines would also be compiled for the colour and wheel buttons,
    // which would then need the same members.
    if constexpr (std::is_same_v<B, Game::ButtonBody>) {
        if (withName) item->assetName = Label("Name", &root, "", 15, {0, -36}, {108, 20});
        item->giftMark = Mark("Gift", &root, "", {40, 34}, {22, 22}, Colors::ok);
    }
    // Centred at -46 and 6 high, it lies across the lower edge of the button, which is at -48. The
    // gift mark takes the upper right corner and the lock the upper left, so all three can show
    // together.
    item->selectionMark = Mark("Selected", &root, kind, {0, -46}, {90, 6}, Colors::accent);
    item->lockMark = Mark("Lock", &root, "", {-40, 34}, {22, 22}, Colors::warning);
    auto* tap = root.AddComponent<UI::Button>();
    // The tap goes through a reference that is tested first, so nothing is selected once the item
    // is gone.
    Ref<B> self(item);
    tap->onClick.AddListener(item, [self] {
        if (self) self->Select();
    });
}

template <class G>
G* ItemGrid(GameObject* menu, const std::string& prefab, int columns) {
    // A cell of 112 plus 8 spacing makes 120 per column: six columns get 720 and use 712. The
    // height of 210 holds two rows, 96 + 8 + 96 = 200.
    auto* area = Node("Grid", menu, {0, 0}, {columns * 120.0f, 210});
    auto* layout = area->AddComponent<UI::GridLayoutGroup>();
    layout->cellSize = {112, 96};
    layout->spacing = {8, 8};
    layout->constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    auto* grid = area->AddComponent<G>();
    grid->grid = layout;
    // Without a registered prefab the grid is still returned, only with no buttonPrefab set.
    // RegisterGaragePrefabs therefore has to run before BuildGarage.
    if (auto* p = SceneManager::FindPrefab(prefab)) grid->buttonPrefab = *p;
    return grid;
}

GameObject* Bar(const std::string& name, GameObject* parent, const std::string& caption, float y, Game::PowersPanel& panel,
                bool nitro) {
    auto* row = Node(name, parent, {0, y}, {300, 44});
    Label("Caption", row, caption, 16, {-90, 10}, {120, 20}, UI::TextAnchor::MiddleLeft, Colors::muted);
    auto* back = Node("Back", row, {0, -10}, {280, 12});
    Panel(back, Colors::panelLight, "RoundedSmall");
    auto* fill = Node("Fill", back, {0, 0}, {280, 12});
    auto* img = Panel(fill, nitro ? Colors::ok : Colors::accent, "RoundedSmall");
    // A filled image is drawn in part according to its fill amount, so the bar can shrink while
    // its node stays 280 wide.
    img->type = UI::Image::Type::Filled;
    auto* value = Label("Value", row, "", 16, {90, 10}, {120, 20}, UI::TextAnchor::MiddleRight);
    // Nitro has fields of its own on the panel, while the other bars are appended to two parallel
    // lists. A bar's position in both is the order of the Bar calls, so that order carries
    // meaning.
    if (nitro) {
        panel.spriteNos = img;
        panel.labelNos = value;
    } else {
        panel.sprites.emplace_back(img);
        panel.labels.emplace_back(value);
    }
    return row;
}

} // namespace

void RegisterGaragePrefabs() {
    // The second argument names the selection group of each kind, so the three strings must stay
    // different.
    SceneManager::RegisterPrefab({"Garage/ButtonBody", [](GameObject& r) { ItemButton<Game::ButtonBody>(r, "ButtonBody", true); }});
    SceneManager::RegisterPrefab({"Garage/ButtonColor", [](GameObject& r) { ItemButton<Game::ButtonColor>(r, "ButtonColor", false); }});
    SceneManager::RegisterPrefab({"Garage/ButtonWheel", [](GameObject& r) { ItemButton<Game::ButtonWheel>(r, "ButtonWheel", false); }});
}

void BuildGarageStage() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 50;
    camGo->AddComponent<CameraBrain>();
    // Front three-quarter view, the car in the space above the sub-menus.
    camGo->transform()->SetPosition({1.5f, 0.75f, 1.9f});
    // Aiming a little below the floor and beside the origin moves the car up and off centre in the
    // picture.
    camGo->transform()->LookAt({0.15f, -0.2f, 0});
    auto floor = Material::Create("Standard");
    floor->SetMainColor(Color(0.32f, 0.33f, 0.36f, 1));
    MeshRenderer::Attach(GameObject::Create("Garage Floor"), MeshBuilder::Box(Vector3(12, 0.02f, 12)), floor)
        ->transform()->SetPosition({0, -0.01f, 0});
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->transform()->SetEulerAngles({50, 30, 0});
}

GarageHandles BuildGarage(const GarageOptions& options) {
    GarageHandles h;
    // Comes before the car is instantiated, so that the catalogue is in place when the preview car
    // is built.
    Cars::InstallCatalogue();
    // The preview car builds from the saved car; it is a display car, not a round's avatar.
    auto* stand = GameObject::Create("Garage Stand");
    stand->transform()->SetPosition(options.carPosition);
    auto* car = Instantiate(Cars::kCarPrefab, stand->transform());

    auto* managers = GameObject::Create("Garage");
    h.garage = managers->AddComponent<Game::MnGarage>();
    // If the car could not be created the garage still comes up, with a null builder.
    h.garage->builderAll = car ? car->GetComponent<Game::BuilderAll>() : nullptr;
    auto* garageCamGo = GameObject::Create("GarageCam");
    // Placed relative to the car, so a garage at another carPosition keeps the same view of it.
    garageCamGo->transform()->SetPosition(options.carPosition + Vector3(1.4f, 0.7f, -1.6f));
    garageCamGo->transform()->LookAt(options.carPosition + Vector3(0, 0.15f, 0));
    garageCamGo->AddComponent<VirtualCamera>();
    h.garage->garageCam = garageCamGo;
    // Only set when a main camera already exists; RegisterGarageScene calls BuildGarageStage
    // beforehand for that reason.
    if (auto* main = Camera::main()) h.garage->menuCam = main->gameObject();

    // A caller may supply its own canvas; otherwise the garage creates one.
    GameObject* canvas = options.canvas ? options.canvas : Canvas("Garage Canvas", 5);
    auto* screen = Node("Garage Screen", canvas, {0, 0}, {1280, 720});
    h.screen = screen;
    h.ui = managers->AddComponent<Game::MnUiGarage>();
    auto* ui = h.ui;
    // A sibling of the garage screen, not a child, so hiding the screen leaves the menu buttons
    // placed under this node in view. Those buttons lie well outside its 10 by 10 area, which
    // serves only as a parent.
    ui->refMain = Node("Garage Main", canvas, {0, 0}, {10, 10});
    ui->refGarage = screen;
    LogScreenOnOpen(screen, "Menu-Garage");

    // Sub-menus along the bottom, their tabs above them.
    const char* tabs[] = {"Body", "Color", "Wheel", "Upgrade"};
    Ref<Game::MnUiGarage> uiRef(ui);
    for (int i = 0; i < 4; ++i) {
        // All four menus occupy the same rectangle and start hidden, so no more than one should be
        // open at a time.
        auto* menu = Node(std::string("Menu_") + tabs[i], screen, {180, -230}, {860, 230});
        Panel(menu, Colors::panel);
        menu->SetActive(false);
        Ref<GameObject> menuRef(menu);
        // The tabs stand 150 apart, at x -200, -50, 100 and 250. Both references are captured by
        // value, since the tap comes long after this loop has ended.
        TapButton(std::string("btn_Garage_") + tabs[i], screen, tabs[i], {-200.0f + i * 150.0f, -80}, {140, 44}, [uiRef, menuRef] {
            if (uiRef) uiRef->OpenMenu(menuRef);
        }, Colors::panelLight);
        // Ties each position in tabs to a field, so reordering the names means changing these
        // lines too. The grids below are built into the menus stored here.
        if (i == 0) ui->refBodyMenu = menu;
        if (i == 1) ui->refColorMenu = menu;
        if (i == 2) ui->refWheelMenu = menu;
        if (i == 3) ui->refUpgradeMenu = menu;
    }
    ui->gridBody = ItemGrid<Game::GridBody>(ui->refBodyMenu.Get(), "Garage/ButtonBody", 6);
    ui->gridColor = ItemGrid<Game::GridColor>(ui->refColorMenu.Get(), "Garage/ButtonColor", 6);
    ui->gridWheel = ItemGrid<Game::GridWheel>(ui->refWheelMenu.Get(), "Garage/ButtonWheel", 6);

    auto* upgrades = ui->refUpgradeMenu.Get();
    auto* gridUp = upgrades->AddComponent<Game::GridUpgrade>();
    ui->gridUpgrade = gridUp;
    // Used twice, for the upgrade buttons and for the performance bars further down, which keeps
    // both in the same order.
    const char* names[] = {"Speed", "Acceleration", "Handling"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Node(std::string("btn_Upgrade_") + names[i], upgrades, {-300.0f + i * 200.0f, 0}, {180, 120});
        Panel(b, Colors::panelLight);
        Label("Name", b, names[i], 18, {0, 30}, {170, 30});
        auto* up = b->AddComponent<Game::ButtonUpgrade>();
        // The position in names: 0 for Speed, 1 for Acceleration, 2 for Handling. The buttons are
        // appended in the same order, so list position and index agree.
        up->index = uint8_t(i);
        up->valueLabel = Label("Value", b, "", 24, {0, -16}, {170, 36}, UI::TextAnchor::MiddleCenter, Colors::accent);
        Ref<Game::ButtonUpgrade> self(up);
        b->AddComponent<UI::Button>()->onClick.AddListener(up, [self] {
            if (self) self->Select();
        });
        gridUp->buttons.emplace_back(up);
    }
    // Fills the fourth place of the row, after x -300, -100 and 100. It is a different component,
    // so it is kept in nosButton and not in the list of indexed upgrades.
    auto* nosGo = Node("btn_Upgrade_Nitro", upgrades, {300, 0}, {180, 120});
    Panel(nosGo, Colors::panelLight);
    Label("Name", nosGo, "Nitro", 18, {0, 30}, {170, 30});
    auto* nos = nosGo->AddComponent<Game::NosButton>();
    nos->valueLabel = Label("Value", nosGo, "", 24, {0, -16}, {170, 36}, UI::TextAnchor::MiddleCenter, Colors::ok);
    Ref<Game::NosButton> nosRef(nos);
    nosGo->AddComponent<UI::Button>()->onClick.AddListener(nos, [nosRef] {
        if (nosRef) nosRef->Select();
    });
    gridUp->nosButton = nos;

    // Price, purchase and selection on the right.
    auto* price = Node("CoinPrice", screen, {470, 60}, {260, 50});
    Panel(price, Colors::panel);
    // The object and its label are stored apart, so the whole price plate can be switched off
    // without touching its text. The gift label below works the same way.
    ui->coinPriceObj = price;
    ui->coinPriceLabel = Label("Price", price, "", 26, {0, 0}, {240, 50}, UI::TextAnchor::MiddleCenter, Colors::accent);
    Ref<Game::MnGarage> garageRef(h.garage);
    ui->buyButton = TapButton("btn_Garage_Buy", screen, "Buy", {470, 0}, {220, 52}, [garageRef] {
        // The delegate is read at the moment of the tap, so whatever the garage has set by then is
        // what runs; with none set, the tap does nothing. The upgrade button follows the same
        // pattern.
        if (garageRef && garageRef->buyButtonDelegates) garageRef->buyButtonDelegates();
    })->gameObject();
    // Lies exactly on top of the Buy button, so only one of the two should be active at a time.
    ui->upgradeButton = TapButton("btn_Garage_Up", screen, "Upgrade", {470, 0}, {220, 52}, [garageRef] {
        if (garageRef && garageRef->upgradeButtonDelegates) garageRef->upgradeButtonDelegates();
    })->gameObject();
    ui->selectButton = TapButton("btn_Garage_Select", screen, "Select", {470, -60}, {220, 52}, [] {
        Game::MnDebug::Log("Select");
    }, Colors::ok);
    auto* gift = Node("GiftLabel", screen, {470, 120}, {300, 40});
    ui->giftLabelObj = gift;
    ui->giftLabel = Label("Text", gift, "", 20, {0, 0}, {300, 40}, UI::TextAnchor::MiddleCenter, Colors::warning);

    // The performance panel on the left.
    auto* powersGo = Node("PowersPanel", screen, {-470, 80}, {320, 260});
    Panel(powersGo, Colors::panel);
    auto* powers = powersGo->AddComponent<Game::PowersPanel>();
    powers->infos.emplace_back(Label("CarName", powersGo, "", 26, {0, 100}, {300, 36}, UI::TextAnchor::MiddleCenter, Colors::accent));
    // Bars are 48 apart, at y 50, 2 and -46, and the nitro bar at -94 continues the step.
    for (int i = 0; i < 3; ++i) Bar(std::string("Bar_") + names[i], powersGo, names[i], 50.0f - i * 48.0f, *powers, false);
    Bar("Bar_Nitro", powersGo, "Nitro", -94, *powers, true);
    ui->powersPanel = powers;

    // What the menu's Garage button does, for a garage on its own.
    if (options.openGarage)
        TapButton("btn_Menu_Garage", ui->refMain.Get(), "Garage", {0, -300}, {220, 52}, [uiRef] {
            if (uiRef) uiRef->OpenGarage();
        });
    return h;
}

void RegisterGarageScene() {
    SceneManager::RegisterScene(kGarage, "Garage", [](Scene&) {
        BuildQualityTiers();
        BuildGarageStage();
        auto* popup = GameObject::Create("Popup")->AddComponent<Game::MnPopup>();
        (void)popup;
        auto h = BuildGarage({.carPosition = {0, 0, 0}, .openGarage = true});
        // The store popup over the garage, as the menu opens it.
        Game::StoreManager::ins();
        // Hung on the canvas, the parent of the garage screen, and added after the screen and the
        // main node, so it is drawn over both and stays visible if the screen is hidden.
        auto* popupGo = Node("pop_Store", h.screen->transform()->parent()->gameObject(), {0, 0}, {1100, 660});
        Panel(popupGo, Colors::panel);
        auto* store = BuildStorePopup(popupGo);
        popupGo->SetActive(false);
        Ref<Game::UIStore> storeRef(store);
        Ref<GameObject> popupRef(popupGo);
        TapButton("btn_Menu_Store", h.ui->refMain.Get(), "Store", {260, -300}, {220, 52}, [storeRef, popupRef] {
            // The popup is made active first and prepared afterwards, so Prepare works on a live
            // object and runs anew at each opening.
            if (popupRef) popupRef->SetActive(true);
            if (storeRef) storeRef->Prepare();
        });
    });
}

} // namespace Content
