/*
 * Sets up a six-step tutorial played across two panels. Registration ties each prefab builder to
 * an address and stores the scene builder; BuildScene then makes the panel manager, the tutorial
 * manager and the overlay templates. The steps are not made there: BuildHome adds steps 1 and 2
 * and BuildGarage steps 3 to 6, each as a part under its own panel, so they come into being with
 * that panel. The pieces find each other by strings (tutorial name, panel names, addresses, event
 * name), which have to agree across the functions.
 */
#include "content/scenes/TutorialDemoScene.h"

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/assets/Addressables.h"
#include "engine/core/EventAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "utilities/tutorial/TutorialBase.h"
#include "utilities/tutorial/TutorialManagerBase.h"
#include "utilities/tutorial/TutorialStepBase.h"
#include "utilities/ui/UIManagerBase.h"

namespace Content {

using namespace Engine;
using namespace Engine::UI;
using namespace Content::UIKit;
using namespace Utilities::Tutorial;

namespace {

// The parts, the log lines, the manager's list and the lookup of the done flag all take the name
// from here, so they cannot drift apart.
constexpr const char* kTutorial = "Intro";

Ref<RectTransform> RectRef(GameObject* go) { return Ref<RectTransform>(RectOf(go)); }
Ref<RectTransform> RectRef(Utilities::UI::UIBase* e) { return RectRef(e->gameObject()); }

// A part on its own child of the panel, with `count` steps; each step logs what it shows.
TutorialBase* MakePart(GameObject& panel, const std::string& id, int firstStep, int count) {
    auto* go = GameObject::Create("Guide " + id, panel.transform());
    auto* part = go->AddComponent<TutorialBase>();
    part->tutorialName = kTutorial;
    part->id = id;
    // Object names carry the tutorial-wide number while the list counts from 0: in the garage
    // part, firstStep 3 and count 4 give "Step 3" to "Step 6" at indices 0 to 3.
    for (int i = 0; i < count; ++i) {
        auto* step = GameObject::Create("Step " + std::to_string(firstStep + i), go->transform())->AddComponent<TutorialStepBase>();
        part->steps.emplace_back(step);
    }
    return part;
}

void Announce(TutorialStepBase* step, int n, const std::string& shows) {
    // The number and the string are captured by copy because the listener runs after this call has
    // returned. The translation is looked up when the step starts; a string that is not a known
    // key is logged as it stands, so a caller may pass a plain name.
    step->onStartEvent.AddListener([n, shows] {
        std::string what = Localization::Has(shows) ? Localization::Get(shows) : shows;
        Debug::Log(std::string("Tutorial ") + kTutorial + " step " + std::to_string(n) + ": " + what);
    });
}

// A template so that the text box and message modules can share it; a module type only needs these
// two fields.
template <class M>
void Localized(M& module, const char* key) {
    module.localization = true;
    module.localizationText = key;
}

// The highlight frame sits on its target a little larger than it.
void HighlightOn(TutorialModuleHighlight& m, Utilities::UI::UIBase* target, Vector2 size) {
    m.target = RectRef(target);
    m.overrideSize = true;
    // Adds 28 to each dimension: the 220 by 64 garage button gets a 248 by 92 frame and the 200 by
    // 60 paint button one of 228 by 88. The size is not read from the target, so callers must pass
    // the button's real one.
    m.customSize = size + Vector2(28, 28);
    m.effect.scaleEffect = true;
    m.effect.scaleAmount = 1.06f;
    m.effect.scaleTime = 0.6f;
}

// A panel of the panel manager: a card that opens with the house motion.
void Card(GameObject& root) {
    RectOf(&root)->sizeDelta = {900, 500};
    Panel(&root, Colors::panel);
    auto* e = root.AddComponent<Utilities::UI::UIElement>();
    e->onEnableAnimation = true;
    e->enableAnimationSequence.push_back(Play(ShowMotion()));
}

void BuildHome(GameObject& root) {
    Card(root);
    Label("Title", &root, "<b>ROADVEX</b>", 40, {0, 170}, {600, 60});
    Label("Subtitle", &root, "Career, endless and arena races", 20, {0, 120}, {600, 30}, TextAnchor::MiddleCenter, Colors::muted);
    Button("RaceButton", &root, "Race", {-160, -60}, {220, 64}, Colors::panelLight);
    Vector2 garageSize{220, 64};
    auto* garage = Button("GarageButton", &root, "Garage", {160, -60}, garageSize);
    // One click does two jobs: it opens the Garage panel, and it is the trigger of step 2, added
    // below. panelName must match a panel name listed in BuildScene.
    garage->navigationType = Utilities::UI::NavigationType::OnClick;
    garage->panelName = "Garage";

    auto* part = MakePart(root, "home", 1, 2);
    auto* welcome = part->steps[0].Get();
    welcome->showTextBox = true;
    welcome->textBoxModule.positionMode = PositionMode::Manual;
    welcome->textBoxModule.customPosition = {0, 300};
    welcome->textBoxModule.fontSize = 30;
    welcome->textBoxModule.effect.fadeInEffect = true;
    welcome->textBoxModule.effect.fadeInTime = 0.3f;
    Localized(welcome->textBoxModule, "TutorialWelcome");
    welcome->trigger = TriggerType::ClickAnyWhere;
    Announce(welcome, 1, "TutorialWelcome");

    auto* open = part->steps[1].Get();
    open->showBackground = true;
    open->backgroundAlpha = 0.6f;
    open->showArrow = true;
    open->arrowModule.target = RectRef(garage);
    open->arrowModule.placementType = PlacementType::Bottom;
    // The arrow's sprite points up, so it is placed under the button, and the negative offset
    // moves it a little further down.
    open->arrowModule.positionOffset = {0, -6};
    open->arrowModule.effect.floatEffect = true;
    open->arrowModule.effect.floatRange = 14;
    open->arrowModule.effect.floatTime = 0.5f;
    open->showHighlight = true;
    HighlightOn(open->highlightModule, garage, garageSize);
    open->showMessage = true;
    open->messageModule.target = RectRef(garage);
    open->messageModule.placementType = PlacementType::Right;
    open->messageModule.positionOffset = {12, 0};
    Localized(open->messageModule, "TutorialOpenGarage");
    open->trigger = TriggerType::ButonClick;
    open->AddButtonClickTrigger(garage);
    Announce(open, 2, "TutorialOpenGarage");
}

void BuildGarage(GameObject& root) {
    Card(root);
    Label("Title", &root, "Garage", 34, {0, 190}, {600, 50});
    auto* car = Node("Car", &root, {0, 70}, {420, 120});
    Panel(car, Colors::panelLight, "RoundedSmall")->raycastTarget = false;
    Label("CarName", car, "Coupe  <color=#F97C22>5000 $</color>", 26, {0, 0}, {400, 50});
    // Kept in a variable because the highlight of step 6 needs the same size as the button.
    Vector2 paintSize{200, 60};
    auto* paint = Button("PaintButton", &root, "Paint", {-230, -100}, paintSize);
    auto* claim = Button("ClaimButton", &root, "Claim gift", {0, -100}, {200, 60}, Colors::ok);
    auto* next = Button("NextButton", &root, "Next", {230, -100}, {200, 60}, Colors::panelLight);

    auto* part = MakePart(root, "garage", 3, 4);
    auto* shop = part->steps[0].Get();
    shop->showScreen = true;
    // This is an address, not a prefab name: RegisterTutorialDemoScene maps it to the prefab
    // called PaintShop.
    shop->screenModule.screenTemplate = Assets::AssetReference("TutorialDemo/PaintShop");
    shop->screenModule.effect.fadeInEffect = true;
    shop->screenModule.effect.fadeInTime = 0.3f;
    shop->trigger = TriggerType::ButonClick;
    Announce(shop, 3, "PaintShop");

    auto* cost = part->steps[1].Get();
    cost->showMessage = true;
    cost->messageModule.target = RectRef(paint);
    cost->messageModule.placementType = PlacementType::Top;
    cost->messageModule.positionOffset = {0, 12};
    Localized(cost->messageModule, "TutorialPaintCost");
    cost->trigger = TriggerType::Timer;
    cost->waitTime = 2;
    Announce(cost, 4, "TutorialPaintCost");

    auto* gift = part->steps[2].Get();
    gift->showTextBox = true;
    gift->textBoxModule.positionMode = PositionMode::Manual;
    gift->textBoxModule.customPosition = {0, 300};
    gift->textBoxModule.fontSize = 30;
    Localized(gift->textBoxModule, "TutorialClaimGift");
    gift->trigger = TriggerType::Condition;
    gift->action = ActionType::Wait;
    // Step 5 depends on the event that the claim button raises just below. Both sides get it by
    // name, so the two strings must stay equal.
    gift->conditionEvent = EventAsset::Get("ClaimGift");
    claim->clickEvent.AddListener([] { EventAsset::Get("ClaimGift")->Raise(); });
    Ref<TutorialBase> self(part);
    // Next moves this part on without checking which step is showing. The Ref test covers a part
    // that is destroyed before the button is pressed.
    next->clickEvent.AddListener([self] {
        if (self) self->PlayNext();
    });
    Announce(gift, 5, "TutorialClaimGift");

    auto* tap = part->steps[3].Get();
    tap->showHighlight = true;
    HighlightOn(tap->highlightModule, paint, paintSize);
    tap->highlightModule.alpha = 0.5f;
    tap->showMessage = true;
    tap->messageModule.target = RectRef(paint);
    tap->messageModule.placementType = PlacementType::Top;
    tap->messageModule.positionOffset = {0, 12};
    Localized(tap->messageModule, "TutorialTapPaint");
    tap->trigger = TriggerType::ClickHighlight;
    tap->action = ActionType::Stop;
    Announce(tap, 6, "TutorialTapPaint");
    // Reads the stored flag when the last step ends and logs it, with 0 if nothing is stored under
    // the key. The listener does not set the flag itself.
    tap->onEndEvent.AddListener([] {
        std::string key = TutorialManagerBase::DoneKey(kTutorial);
        Debug::Log(key + " = " + std::to_string(PlayerPrefs::GetInt(key, 0)));
    });
}

void BuildPaintShop(GameObject& root) {
    RectOf(&root)->Stretch();
    root.AddComponent<Engine::UI::Image>()->color = Color(0.05f, 0.06f, 0.08f, 0.94f);
    auto* card = Node("Card", &root, {0, 0}, {640, 360});
    // The card and the swatches are kept out of hit testing, so they do not catch a tap on the
    // picture themselves.
    Panel(card, Colors::panelLight)->raycastTarget = false;
    Label("Title", card, "<b>Paint shop</b>", 36, {0, 110}, {560, 50});
    // The count must match the colour array. The centres run -220, -110, 0, 110, 220; at 80 wide
    // the swatches leave gaps of 30 and reach 260 to either side, inside the card's 320.
    for (int i = 0; i < 5; ++i) {
        Color colors[] = {Colors::accent, Colors::warning, Colors::ok, Color(0.25f, 0.5f, 0.95f, 1), Colors::text};
        auto* swatch = Node("Swatch" + std::to_string(i), card, {-220.0f + i * 110, 10}, {80, 80});
        Panel(swatch, colors[i], "Circle")->raycastTarget = false;
    }
    Label("Hint", card, "Tap to continue", 22, {0, -110}, {560, 40}, TextAnchor::MiddleCenter, Colors::muted);
}

// The overlay templates of the manager. Only the click catcher and the highlight take taps.
Prefab Overlay(const std::string& name, std::function<void(GameObject&)> build) { return {name, std::move(build)}; }

void WireOverlays(TutorialManagerBase& m) {
    m.backgroundTemplate = Overlay("Background", [](GameObject& root) {
        RectOf(&root)->Stretch();
        root.AddComponent<Engine::UI::Image>()->color = Color(0.02f, 0.03f, 0.05f, 1);
    });
    m.arrowTemplate = Overlay("Arrow", [](GameObject& root) {
        RectOf(&root)->sizeDelta = {56, 56};
        auto* img = root.AddComponent<Engine::UI::Image>();
        img->sprite = GeneratedSprites::Get("ArrowUp");
        img->color = Colors::accent;
        img->raycastTarget = false;
    });
    m.highlightTemplate = Overlay("Highlight", [](GameObject& root) {
        // Only a starting size, since both steps with a highlight bring their own through
        // customSize.
        RectOf(&root)->sizeDelta = {240, 90};
        auto* img = Panel(&root, Colors::accent, "Outline");
        // Step 6 is triggered by a click on the highlight, so the frame has to take taps, unlike
        // the arrow and the message.
        img->raycastTarget = true;
    });
    m.messageTemplate = Overlay("Message", [](GameObject& root) {
        RectOf(&root)->sizeDelta = {300, 64};
        Panel(&root, Colors::text, "Rounded")->raycastTarget = false;
        // The icon covers -139 to -105 and the text -98 to 142, so the two stay apart inside a box
        // that runs from -150 to 150.
        auto* icon = Node("Icon", &root, {-122, 0}, {34, 34});
        auto* img = icon->AddComponent<Engine::UI::Image>();
        img->sprite = GeneratedSprites::Get("Star");
        img->color = Colors::accent;
        img->raycastTarget = false;
        auto* text = PlainLabel("Text", &root, "", 22, {22, 0}, {240, 56}, TextAnchor::MiddleLeft);
        text->color = Colors::background;
    });
    m.textBoxTemplate = Overlay("TextBox", [](GameObject& root) {
        RectOf(&root)->sizeDelta = {620, 96};
        Panel(&root, Colors::panelLight)->raycastTarget = false;
        PlainLabel("Text", &root, "", 30, {0, 0}, {580, 80});
    });
    m.clickAnyWhereTemplate = Overlay("ClickAnyWhere", [](GameObject& root) {
        RectOf(&root)->Stretch();
        // The image is fully clear but still gives the button a screen-wide area to be tapped.
        root.AddComponent<Engine::UI::Image>()->color = Color::clear();
        root.AddComponent<Engine::UI::Button>();
    });
}

void BuildScene() {
    // Sprites are registered first because the overlay templates ask for them by name.
    GeneratedSprites::RegisterAll();
    // One key stands for the whole table: if it is present, the texts count as loaded and are not
    // loaded again.
    if (!Localization::Has("TutorialWelcome")) Localization::LoadDefault();
    // Lives until the function returns, so its scope covers all the canvases and managers built
    // below.
    ActivationBatch batch;
    auto* canvas = UIKit::Canvas("Canvas");
    auto* bg = Node("Background", canvas, {0, 0}, {0, 0});
    RectOf(bg)->Stretch();
    bg->AddComponent<Engine::UI::Image>()->color = Colors::background;
    auto* panels = Node("UIManager", canvas, {0, 0}, {0, 0});
    RectOf(panels)->Stretch();
    auto* manager = panels->AddComponent<Utilities::UI::UIManager>();
    auto data = std::make_shared<Utilities::UI::UIPanelData>();
    // Each name also forms an address, "Home" giving "TutorialDemo/Home", which must match a key
    // added in RegisterTutorialDemoScene.
    for (const char* n : {"Home", "Garage"}) data->panels.push_back({n, Assets::AssetReference(std::string("TutorialDemo/") + n)});
    manager->data = data;
    manager->homePanel = "Home";

    // The overlays live on a canvas of their own above the panels, so panels opened later
    // still sit below them.
    auto* overlays = UIKit::Canvas("TutorialCanvas", 50);
    auto* tutorials = GameObject::Create("Tutorials")->AddComponent<TutorialManagerBase>();
    tutorials->tutorials = {{kTutorial, TutorialShowType::ShowOneTime}};
    tutorials->activeTutorial = kTutorial;
    tutorials->playOnStart = true;
    tutorials->canvas = Ref<Transform>(overlays->transform());
    WireOverlays(*tutorials);
}

} // namespace

void RegisterTutorialDemoScene() {
    struct P { const char* key; const char* prefab; std::function<void(GameObject&)> build; };
    // The picture's prefab carries a plain name: its copy is what the player taps.
    for (auto& p : {P{"TutorialDemo/Home", "TutorialDemo/Home", BuildHome}, P{"TutorialDemo/Garage", "TutorialDemo/Garage", BuildGarage},
                    P{"TutorialDemo/PaintShop", "PaintShop", BuildPaintShop}}) {
        // The name registered here and the last value given to AddEntry must be the same string,
        // as it links the address to the prefab. Only the paint shop has a key that differs from
        // its prefab name.
        SceneManager::RegisterPrefab({p.prefab, p.build});
        Assets::Addressables::AddEntry({p.key, "Prefab", p.prefab});
    }
    SceneManager::RegisterScene(kTutorialDemo, "TutorialDemo", [](Scene&) { BuildScene(); });
}

} // namespace Content
