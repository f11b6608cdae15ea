/*
 * Registers the prefabs and scenes of the UI demo and records what happens in them. Panel builders
 * are stored as prefabs under UIDemo/ names, a panel table maps short names to those prefabs, and
 * the manager placed by BuildDemo shows panels from that table when a button asks for one. Click
 * handlers and animation callbacks write to one static log that outlives scene changes. The
 * prefabs have to be registered before a demo scene is built, and the trips to the race scene and
 * back need the Loading scene registered as well.
 */
#include "content/scenes/UIDemoScene.h"

#include <cstdio>
#include <memory>

#include "content/Content.h"
#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteBatchPresenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "utilities/core/LoadingScreenBase.h"
#include "utilities/core/SceneLoader.h"
#include "utilities/ui/UIGridBase.h"
#include "utilities/ui/UIManagerBase.h"

namespace Content {

using namespace Engine;
using namespace Engine::UI;
using namespace Content::UIKit;
using Utilities::UI::UIElement;
using Utilities::UI::UIManager;
using Utilities::UI::UIManagerBase;

// The list is created on first use and handed out by reference, so a caller can clear it as well
// as read it. Nothing here empties it on a scene load: going to the race scene and back adds a
// second "UIDemo loaded" to the same list.
std::vector<std::string>& UIDemo::Log() {
    static std::vector<std::string> log;
    return log;
}

void UIDemo::Note(const std::string& what) {
    // Holds only the time and its trailing space; the text is joined on afterwards as a string, so
    // its length is not limited by this buffer. At 3.456 s the prefix is "3.46 ".
    char t[32];
    std::snprintf(t, sizeof t, "%.2f ", Time::time());
    Log().push_back(t + what);
}

std::vector<std::string> UIDemo::Steps() {
    std::vector<std::string> out;
    // Cuts at the first space, the one Note writes after the time, so spaces in the text survive:
    // "1.02 Popups clicked" gives "Popups clicked". An entry without a space would be kept whole,
    // because find returns npos and npos + 1 wraps to 0.
    for (auto& l : Log()) out.push_back(l.substr(l.find(' ') + 1));
    return out;
}

namespace {

// Asked for at each click instead of being captured by the listeners, so they use whichever
// manager ins() returns at that moment.
UIManagerBase* Manager() { return UIManagerBase::ins(); }

// A panel root: a rounded dark card with the framework's element on it.
// A modal root: a dimmed full-screen layer that also keeps clicks off the screen below.
GameObject* Modal(GameObject& root, Vector2 size, Vector2 offset) {
    // Negative insets push the layer out past its parent's edges. The last one, -100, is larger
    // than the 56 that BuildDemo takes off the manager's area in the same argument.
    RectOf(&root)->Stretch(-40, -40, -40, -100);
    root.AddComponent<Engine::UI::Image>()->color = Color(0.02f, 0.03f, 0.05f, 0.6f);
    // BuildPopup finds this node again by the name "Card", so the two have to change together.
    auto* card = Node("Card", &root, offset, size);
    Panel(card, Colors::panelLight);
    return card;
}

// A panel: a rounded card (inside a modal layer for popups) with the framework's element on
// the root.
UIElement* Card(GameObject& root, Vector2 size, const std::string& title, bool popup, Vector2 offset = {0, 0}) {
    GameObject* card = &root;
    if (popup) {
        card = Modal(root, size, offset);
    } else {
        RectOf(&root)->sizeDelta = size;
        Panel(&root, Colors::panel);
    }
    // Placed from the card's centre: in the 900 by 500 home panel the title sits at y 210 and is
    // 840 wide.
    Label("Title", card, title, 30, {0, size.y / 2 - 40}, {size.x - 60, 50});
    // Sits on the root and not on the inner card, so the dimmed layer of a popup comes and goes
    // together with its card.
    auto* e = root.AddComponent<UIElement>();
    e->isPopup = popup;
    e->onEnableAnimation = true;
    e->enableAnimationSequence.push_back(Play(ShowMotion()));
    e->onDisableAnimation = true;
    e->disableAnimationSequence.push_back(Play(HideMotion()));
    std::string name = root.name();
    // Reduces the object's name to the short panel name for the log: anything from the first space
    // on is dropped, then everything up to the slash, so "UIDemo/Home" becomes "Home". A name
    // without either mark passes through unchanged. The listeners below copy the result, since
    // they run long after this function has returned.
    name = name.substr(0, name.find(' '));
    name = name.substr(name.find('/') + 1);
    e->animationOnComplete.AddListener([name] { UIDemo::Note(name + " shown"); });
    e->onDestroy.AddListener([name] { UIDemo::Note(name + " released"); });
    return e;
}

void BuildHome(GameObject& root) {
    Card(root, {900, 500}, "<b>ROADVEX</b>  <color=#F97C22>UI</color>", false);
    Label("Subtitle", &root, "Panels, popups, dialogs and widgets", 18, {0, 172}, {600, 30}, TextAnchor::MiddleCenter, Colors::muted);
    auto* garage = Button("btn_Home_Garage", &root, "Garage", {-300, 110}, {220, 56});
    // The element named in panelName is opened by the button's own navigation; the listener below
    // only logs, and so it makes no ShowPanel call.
    garage->navigationType = Utilities::UI::NavigationType::OnClick;
    garage->panelName = "Garage";
    garage->clickEvent.AddListener([] { UIDemo::Note("Garage clicked"); });
    Button("btn_Home_Popups", &root, "Two popups", {-300, 40}, {220, 56}, Colors::panelLight)->clickEvent.AddListener([] {
        UIDemo::Note("Popups clicked");
        // Both popups are requested within one click. Card has set isPopup on each, and PopupB has
        // to wait until PopupA is closed.
        Manager()->ShowPanel("PopupA");
        Manager()->ShowPanel("PopupB");
    });
    Button("btn_Home_Message", &root, "Message", {-300, -30}, {220, 56}, Colors::panelLight)->clickEvent.AddListener([] {
        UIDemo::Note("Message clicked");
        Manager()->ShowMessage("Your car is ready in the garage.", "Garage", [] { UIDemo::Note("Message closed"); });
    });
    Button("btn_Home_Warning", &root, "Warning", {-300, -100}, {220, 56}, Colors::warning)->clickEvent.AddListener([] {
        UIDemo::Note("Warning clicked");
        // The two lambdas have different types; wrapping them passes both answers as the same
        // std::function<void()>. The first runs for yes, the second for no.
        Manager()->ShowDialog("Warning", "Reset all progress?", std::function<void()>([] { UIDemo::Note("Warning yes"); }),
                              std::function<void()>([] { UIDemo::Note("Warning no"); }));
    });
    Button("btn_Home_Race", &root, "Load race", {-300, -170}, {220, 56}, Colors::ok)->clickEvent.AddListener([] {
        UIDemo::Note("Race clicked");
        // Both arguments are registered scene names: the target and the screen shown on the way.
        // "Loading" comes from RegisterLoadingScene, which RegisterUIDemoScene does not call, so
        // it has to be registered separately.
        Utilities::SceneLoader::Load("UIDemoRace", "Loading");
    });

    // The widget column.
    auto* col = Node("Widgets", &root, {150, -30}, {520, 360});
    Panel(col, Colors::panelLight, "Outline")->raycastTarget = false;
    Toggle("tgl_Home_Sound", col, "Sound effects", {-120, 140}, true)->onValueChanged.AddListener([](bool on) {
        UIDemo::Note(std::string("Sound ") + (on ? "on" : "off"));
    });
    Label("VolumeLabel", col, "Volume", 18, {-190, 95}, {100, 24}, TextAnchor::MiddleLeft, Colors::muted);
    Slider("sld_Home_Volume", col, {40, 95}, 300, 0.7f);
    Label("FuelLabel", col, "Fuel", 18, {-190, 55}, {100, 24}, TextAnchor::MiddleLeft, Colors::muted);
    Slider("bar_Home_Fuel", col, {40, 55}, 300, 0.35f, false, Colors::ok);
    Input("input_Home_Nick", col, "Nickname", {-110, 0}, 240)->onEndEdit.AddListener([](const std::string& s) { UIDemo::Note("Nick " + s); });
    // The listener gets the zero-based position in this list, not the text: picking High logs
    // "Quality 2". Reordering the options changes both the logged number and the "Item 2: High"
    // name the tour clicks.
    Dropdown("drop_Home_Quality", col, {"Low", "Medium", "High"}, {135, 0}, 200)->onValueChanged.AddListener([](int v) {
        UIDemo::Note("Quality " + std::to_string(v));
    });
    // Flags on a flexible grid.
    auto* flags = Node("Flags", col, {0, -110}, {480, 120});
    auto* grid = flags->AddComponent<Utilities::UI::UIGrid>();
    grid->fitType = Utilities::UI::FitType::FixedRows;
    // The twelve codes below over two rows give six columns; adding codes widens the grid, not its
    // height.
    grid->rows = 2;
    grid->fitX = grid->fitY = true;
    grid->spacing = {8, 8};
    for (const char* code : {"TUR", "DEU", "FRA", "ITA", "GBR", "USA", "JPN", "BRA", "SWE", "CHE", "UKR", "000"}) {
        auto* f = GameObject::Create(std::string("flag_") + code, flags->transform());
        RectOf(f);
        auto* img = f->AddComponent<Engine::UI::Image>();
        img->sprite = GeneratedSprites::Flag(code);
        img->preserveAspect = true;
    }
}

void BuildGarage(GameObject& root) {
    auto* e = Card(root, {700, 520}, "Garage", false);
    // Goes with the overlay prefab and the 0.5 loadingTime set in PanelTable; the other panels
    // here leave this flag alone.
    e->showLoading = true;
    auto* view = Node("ScrollView", &root, {0, -5}, {600, 330});
    Panel(view, Colors::panelLight, "RoundedSmall");
    view->AddComponent<RectMask>();
    // One row takes 56 plus 8 spacing, 64 in all, and 16 is added for the ends: 528. The view is
    // 330 high, which leaves 198 to scroll. The 8 must match the number of cars below, or the last
    // rows fall outside the content or a gap follows them.
    auto* content = Node("Content", view, {0, 0}, {560, 8 * 64 + 16});
    auto* crt = content->GetComponent<RectTransform>();
    // Anchors and pivot all lie at the top centre, so the content hangs from the top edge of the
    // view and the list opens at its first row.
    crt->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->spacing = 8;
    list->padding.top = 8;
    // The group sets the row widths, so the 540 given to each row below is only a starting value.
    list->childControlWidth = list->childForceExpandWidth = true;
    const char* cars[] = {"Coupe", "Hatch", "Pickup", "Roadster", "Sedan", "Van", "Wagon", "Rally"};
    for (int i = 0; i < 8; ++i) {
        auto* row = Node(std::string("row_Garage_") + cars[i], content, {0, 0}, {540, 56});
        Panel(row, i % 2 ? Colors::panel : Color(0.176f, 0.196f, 0.239f, 1), "RoundedSmall");
        Label("Name", row, cars[i], 22, {-150, 0}, {220, 56}, TextAnchor::MiddleLeft);
        // Prices rise by 2500 per row, from 5000 for Coupe to 22500 for Rally.
        Label("Price", row, std::to_string(5000 + i * 2500) + " $", 20, {170, 0}, {160, 56}, TextAnchor::MiddleRight, Colors::accent);
    }
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = Ref<RectTransform>(crt);
    sr->horizontal = false;
    auto* back = Button("btn_Garage_Back", &root, "Back", {0, -225}, {180, 48}, Colors::panelLight);
    back->gameObject()->AddComponent<KeyBinding>();  // the back key
    back->clickEvent.AddListener([] {
        UIDemo::Note("Back clicked");
        Manager()->ShowPanel("Home");
    });
}

void BuildPopup(GameObject& root, const std::string& id, const std::string& text, Vector2 offset) {
    auto* e = Card(root, {460, 250}, "Popup " + id, true, offset);
    // Card was called with popup set, so the visible card is a child of the root; anything added
    // to the root itself would land on the dimmed layer. The result of Find is used unchecked and
    // relies on the node name given in Modal.
    GameObject* card = root.transform()->Find("Card")->gameObject();
    Label("Message", card, text, 20, {0, 10}, {400, 60}, TextAnchor::MiddleCenter, Colors::muted);
    auto* close = Button("btn_Popup" + id + "_Close", card, "Close", {0, -80}, {180, 48});
    close->gameObject()->AddComponent<KeyBinding>();
    // The listener keeps this reference and tests it before hiding, so a click that comes after
    // the element has gone only logs.
    Ref<UIElement> self(e);
    close->clickEvent.AddListener([self, id] {
        UIDemo::Note("Popup" + id + " close");
        if (self) self->Hide();
    });
}

void BuildDialog(GameObject& root, bool warning) {
    GameObject* card = Modal(root, {560, 300}, {0, 0});
    auto* stripe = Node("Stripe", card, {0, 136}, {500, 6});
    Panel(stripe, warning ? Colors::warning : Colors::accent, "Pill")->raycastTarget = false;
    Label("Header", card, warning ? "Warning" : "Notice", 28, {0, 95}, {480, 44});
    Label("Message", card, "", 21, {0, 20}, {480, 90}, TextAnchor::MiddleCenter, Colors::text);
    // Dialogs set up their own element instead of going through Card: they log when shown but,
    // unlike panels, not when released, and isPopup is left untouched.
    auto* e = root.AddComponent<UIElement>();
    e->onEnableAnimation = true;
    e->enableAnimationSequence.push_back(Play(ShowMotion()));
    e->onDisableAnimation = true;
    e->disableAnimationSequence.push_back(Play(HideMotion()));
    std::string kind = warning ? "Warning" : "Default";
    e->animationOnComplete.AddListener([kind] { UIDemo::Note(kind + " dialog shown"); });
    auto* close = Button("BtnClose", card, "X", {245, 115}, {44, 44}, Colors::panel);
    close->gameObject()->AddComponent<KeyBinding>();
    // No listener is attached to the dialog buttons here; what yes, no or close should do arrives
    // with the ShowDialog or ShowMessage call.
    Button("BtnYes", card, "Yes", {-110, -95}, {180, 52}, Colors::warning);
    Button("BtnNo", card, "No", {110, -95}, {180, 52}, Colors::panel);
    // Shares its strip with Yes and No: it covers x -110 to 110, they cover -200 to -20 and 20 to
    // 200. The layout only reads properly while one of the two sets is hidden.
    auto* action = Button("BtnAction", card, "", {0, -95}, {220, 52});
    // The dialog box writes the button's label into its first child.
    action->transform()->GetChild(0)->gameObject()->GetComponent<RichText>()->SetText("OK");
}

void BuildOverlay(GameObject& root) {
    RectOf(&root)->Stretch();
    Panel(&root, Color(0, 0, 0, 0.55f), "White");
    Label("Loading", &root, "Loading...", 26, {0, 0}, {400, 50});
    // Runs while the prefab is being built, so there is one entry for each overlay created. There
    // is no element and no animation to report it later.
    UIDemo::Note("Overlay shown");
}

void RegisterPanels() {
    struct P { const char* name; std::function<void(GameObject&)> build; };
    // Each entry pairs a prefab name with the function that fills an empty root. The names have to
    // agree with those PanelTable puts together and with the catalogue; a panel renamed in one
    // place only is no longer found.
    std::vector<P> prefabs = {
        {"UIDemo/Home", BuildHome},
        {"UIDemo/Garage", BuildGarage},
        {"UIDemo/PopupA", [](GameObject& r) { BuildPopup(r, "A", "The first of two popups.", {-60, 40}); }},
        {"UIDemo/PopupB", [](GameObject& r) { BuildPopup(r, "B", "Shown once A has closed.", {60, -40}); }},
        {"UIDemo/DialogDefault", [](GameObject& r) { BuildDialog(r, false); }},
        {"UIDemo/DialogWarning", [](GameObject& r) { BuildDialog(r, true); }},
        {"UIDemo/Overlay", BuildOverlay},
    };
    // Their keys are in assets/Addressables/Catalogue.json.
    for (auto& p : prefabs) SceneManager::RegisterPrefab({p.name, p.build});
}

std::shared_ptr<Utilities::UI::UIPanelData> PanelTable() {
    auto data = std::make_shared<Utilities::UI::UIPanelData>();
    // ShowPanel and panelName use the short name, the asset reference the prefixed one: "PopupA"
    // leads to "UIDemo/PopupA".
    for (const char* n : {"Home", "Garage", "PopupA", "PopupB"}) data->panels.push_back({n, Assets::AssetReference(std::string("UIDemo/") + n)});
    data->dialogBoxes.push_back({"Default", Assets::AssetReference("UIDemo/DialogDefault")});
    data->dialogBoxes.push_back({"Warning", Assets::AssetReference("UIDemo/DialogWarning")});
    data->loading = Assets::AssetReference("UIDemo/Overlay");
    data->loadingTime = 0.5f;
    return data;
}

void Backdrop(GameObject* canvas, const std::string& caption) {
    auto* bg = Node("Background", canvas, {0, 0}, {0, 0});
    RectOf(bg)->Stretch();
    bg->AddComponent<Engine::UI::Image>()->color = Colors::background;
    auto* bar = Node("TopBar", canvas, {0, 0}, {0, 56});
    auto* brt = RectOf(bar);
    // Spans the parent's full width along its top edge. With the anchors spread sideways, a width
    // of 0 in sizeDelta means as wide as the parent, and 56 is the plain height.
    brt->SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    brt->sizeDelta = {0, 56};
    bar->AddComponent<Engine::UI::Image>()->color = Colors::panel;
    auto* flag = Node("Flag", bar, {0, 0}, {42, 28});
    auto* frt = RectOf(flag);
    frt->SetAnchors({0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    frt->anchoredPosition = {20, 0};
    flag->AddComponent<Engine::UI::Image>()->sprite = GeneratedSprites::Flag("TUR");
    auto* t = Label("Caption", bar, caption, 22, {0, 0}, {600, 56}, TextAnchor::MiddleLeft);
    auto* trt = t->GetComponent<RectTransform>();
    trt->SetAnchors({0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    // The flag begins at 20 and is 42 wide, ending at 62, so the caption starts 14 further on.
    trt->anchoredPosition = {76, 0};
}

// Walks through the demo on its own, so a run with --frames stops at any of its states
// (a screenshot at 100 frames shows a popup over the home panel, at 250 the warning dialog).
class DemoTour : public Component {
    ROADVEX_TYPE(DemoTour)
public:
    void Start() override {
        struct Step { float at; std::function<void()> run; };
        // Times are seconds from Start, and each step counts on the state the earlier ones left.
        // Escape at 3.0 acts on PopupB, which appears only after PopupA was closed at 2.0; at 9.5
        // it works the garage's Back button through its key binding. The High entry can be clicked
        // at 7.0 because the list was opened at 6.0. Objects are found by name, so renaming a
        // button breaks its step.
        std::vector<Step> steps = {
            {1.0f, [] { Engine::UI::EventSystem::ClickByName("btn_Home_Popups"); }},
            {2.0f, [] { Engine::UI::EventSystem::ClickByName("btn_PopupA_Close"); }},
            {3.0f, [] { Engine::UI::EventSystem::KeyDown(Engine::KeyCode::Escape); }},
            {3.5f, [] { Engine::UI::EventSystem::ClickByName("btn_Home_Warning"); }},
            {5.0f, [] { Engine::UI::EventSystem::ClickByName("BtnNo"); }},
            {6.0f, [] { Engine::UI::EventSystem::ClickByName("drop_Home_Quality"); }},
            {7.0f, [] { Engine::UI::EventSystem::ClickByName("Item 2: High"); }},
            {7.5f, [] { Engine::UI::EventSystem::ClickByName("btn_Home_Garage"); }},
            {9.5f, [] { Engine::UI::EventSystem::KeyDown(Engine::KeyCode::Escape); }},
            {11.0f, [] { Engine::UI::EventSystem::ClickByName("btn_Home_Race"); }},
        };
        // The index makes each name distinct, Tour0 to Tour9. At 60 frames per second, frame 100
        // is 1.67 s, between steps one and two, and frame 250 is 4.17 s, while the warning dialog
        // is open.
        for (size_t i = 0; i < steps.size(); ++i) Invoke("Tour" + std::to_string(i), steps[i].run, steps[i].at);
    }
};

} // namespace

void RegisterLoadingScene() {
    // A negative index means the name is still free, so calling this twice does no more than
    // calling it once.
    if (SceneManager::BuildIndexOf("Loading") >= 0) return;
    SceneManager::RegisterScene(kLoading, "Loading", [](Scene&) {
        GeneratedSprites::RegisterAll();
        ActivationBatch batch;
        auto* canvas = UIKit::Canvas("Canvas");
        auto* bg = Node("Background", canvas, {0, 0}, {0, 0});
        RectOf(bg)->Stretch();
        bg->AddComponent<Engine::UI::Image>()->color = Colors::background;
        Label("Title", canvas, "<b>ROADVEX</b>", 48, {0, 80}, {600, 70});
        auto* bar = Slider("ProgressBar", canvas, {0, -10}, 560, 0, false);
        auto* percent = Label("Percent", canvas, "0%", 24, {0, -50}, {200, 40}, TextAnchor::MiddleCenter, Colors::muted);
        auto* ls = canvas->AddComponent<Utilities::LoadingScreen>();
        ls->progressBar = Ref<Engine::UI::Slider>(bar);
        ls->percentLoaded = Ref<TextGraphic>(percent);
        // Together the two delays add 0.8 s, so the bar can be seen even when the target scene
        // loads at once.
        ls->fakeDelayBeforeStart = 0.3f;
        ls->fakeDelayAfterLoad = 0.5f;
    });
}

static void BuildDemo() {
    // Has to come before Backdrop, which already asks for the flag sprite.
    GeneratedSprites::RegisterAll();
    SpriteBatchPresenter::InstallFontMetrics();
    UIDemo::Note("UIDemo loaded");
    // Lives until the function returns, spanning both the creation of the manager and the
    // assignment of its data and homePanel. Keep those assignments inside that span.
    ActivationBatch batch;
    auto* canvas = UIKit::Canvas("Canvas");
    Backdrop(canvas, "UI demo");
    auto* m = Node("UIManager", canvas, {0, -20}, {0, 0});
    RectOf(m)->Stretch(0, 0, 0, 56);
    auto* manager = m->AddComponent<UIManager>();
    manager->data = PanelTable();
    // Must be one of the names in PanelTable. Nothing here shows the first panel; that is left to
    // the manager.
    manager->homePanel = "Home";
}

void RegisterUIDemoScene() {
    RegisterPanels();
    SceneManager::RegisterScene(kUIDemo, "UIDemo", [](Scene&) { BuildDemo(); });
    SceneManager::RegisterScene(kUIDemoTour, "UIDemoTour", [](Scene&) {
        // The tour plays on exactly the scene a user gets, plus one object that drives it.
        BuildDemo();
        GameObject::Create("DemoTour")->AddComponent<DemoTour>();
    });
    SceneManager::RegisterScene(kUIDemoRace, "UIDemoRace", [](Scene&) {
        GeneratedSprites::RegisterAll();
        UIDemo::Note("UIDemoRace loaded");
        ActivationBatch batch;
        auto* canvas = UIKit::Canvas("Canvas");
        Backdrop(canvas, "Race");
        Label("Arrived", canvas, "The race scene took over.", 30, {0, 40}, {700, 60});
        Button("btn_Race_Back", canvas, "Back to the demo", {0, -60}, {300, 56})->clickEvent.AddListener([] {
            UIDemo::Note("Race back clicked");
            // Returns to the plain demo even when the tour led here, so the tour does not start
            // over.
            Utilities::SceneLoader::Load("UIDemo", "Loading");
        });
    });
}

} // namespace Content
