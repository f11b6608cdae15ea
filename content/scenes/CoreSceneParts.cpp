/*
 * Assembles the overlays and managers that scenes are put together from, by creating objects in
 * code and wiring widgets into the managers' public fields. The popup and the loader have the most
 * structure: their widgets are handed to the manager component that works them. The canvases here
 * share one scale of sorting orders. Nothing is remembered between calls, so each call makes a new
 * set.
 */
#include "content/scenes/CoreSceneParts.h"

#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/DelegateWidget.h"
#include "game/core/MenuRefs.h"
#include "game/core/MnDebug.h"
#include "game/core/MnLoader.h"
#include "game/core/MnMixer.h"
#include "game/core/MnPopup.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/MnTime.h"

using namespace Engine;
using namespace Content::UIKit;

namespace Content {

namespace {
// A higher order draws on top: the loading screen covers an open popup, and the debug text stays
// readable over both.
constexpr int kPopupOrder = 50;
constexpr int kLoadingOrder = 80;
constexpr int kDebugOrder = 100;

// A popup button: the close comes first, so a callback that opens the next popup keeps it open.
Game::DelegateWidget* PopupButton(const std::string& name, GameObject* parent, Vector2 pos, Color color, Game::MnPopup* popup,
                                  UI::RichText*& label, bool mark) {
    auto* go = Node(name, parent, pos, {190, 54});
    Panel(go, color, "Pill");
    // The mark keeps the accept button readable when the caller leaves its caption empty.
    if (mark) {
        auto* check = Node("Mark", go, {-70, 0}, {26, 26})->AddComponent<UI::Image>();
        check->sprite = GeneratedSprites::Get("Check");
        check->raycastTarget = false;
    }
    // The mark spans x -83 to -57 of the 190-wide pill, so the caption's centre moves 10 to the
    // right to give it room. Without a mark the caption stays centred.
    label = Label("Label", go, "", 24, {mark ? 10.0f : 0.0f, 0}, {150, 54});
    Ref<Game::MnPopup> owner(popup);
    // The Ref is tested at click time, so a click after the popup is gone does nothing.
    go->AddComponent<UI::Button>()->onClick.AddListener([owner] {
        if (owner) owner->DisableAll();
    });
    return go->AddComponent<Game::DelegateWidget>();
}
} // namespace

// The label is created empty and LocalizedText fills it from the key, so change the key rather
// than the text.
UI::RichText* LocalizedLabel(const std::string& name, GameObject* parent, const std::string& key, float size, Vector2 pos, Vector2 box) {
    auto* label = Label(name, parent, "", size, pos, box);
    label->gameObject()->AddComponent<UI::LocalizedText>()->SetKey(key);
    return label;
}

Game::MnDebug* BuildDebugPanel(bool debugMode) {
    auto* canvas = Canvas("Debug Canvas", kDebugOrder);
    auto* debug = canvas->AddComponent<Game::MnDebug>();
    debug->debugMode = debugMode;
    auto* panel = Node("Debug Panel", canvas, {420, -225}, {420, 250});
    // With the raycast target off, touches on the panel reach the widgets beneath it.
    Panel(panel, Color(0, 0, 0, 0.55f), "RoundedSmall")->raycastTarget = false;
    auto* log = PlainLabel("Debug Log", panel, "", 12, {0, -12}, {400, 215}, UI::TextAnchor::LowerLeft);
    log->color = Color(0.80f, 0.95f, 0.80f, 1);
    debug->debugParent = panel;
    debug->debugLabel = log;
    auto* fps = PlainLabel("FPS", panel, "", 15, {0, 110}, {400, 22}, UI::TextAnchor::MiddleRight);
    fps->color = Colors::accent;
    debug->fpsText = fps;
    return debug;
}

// One box serves both popup forms. "Popup One" and "Popup Two" each carry a MenuRefs that targets
// this box, and the decline button is a child of "Popup Two", so it can appear only with the
// two-button form. A third form would need its own MenuRefs with the box among its targets.
Game::MnPopup* BuildPopup() {
    auto* canvas = Canvas("Popup Canvas", kPopupOrder);
    auto* popup = canvas->AddComponent<Game::MnPopup>();
    // The shared box: dimmed screen, header, message and the accept button.
    auto* box = Node("Popup Box", canvas, {0, 0}, {1280, 720});
    Panel(box, Color(0, 0, 0, 0.6f), "");
    auto* card = Node("Card", box, {0, 0}, {560, 300});
    Panel(card, Colors::panel);
    popup->headerLabel = Label("Header", card, "", 30, {0, 105}, {520, 44}, UI::TextAnchor::MiddleCenter, Colors::accent);
    popup->infoLabel = Label("Info", card, "", 22, {0, 20}, {500, 110});
    UI::RichText* acceptLabel = nullptr;
    popup->acceptButton = PopupButton("PopupAccept", card, {115, -95}, Colors::accent, popup, acceptLabel, true);
    popup->acceptLabel = acceptLabel;
    box->SetActive(false);

    auto* one = GameObject::Create("Popup One", canvas->transform());
    auto* refOne = one->AddComponent<Game::MenuRefs>();
    refOne->targets.emplace_back(box);
    auto* two = GameObject::Create("Popup Two", canvas->transform());
    auto* refTwo = two->AddComponent<Game::MenuRefs>();
    refTwo->targets.emplace_back(box);
    // The two-button panel adds the decline button over the box.
    auto* declineHolder = Node("Decline Holder", two, {0, 0}, {560, 300});
    UI::RichText* declineLabel = nullptr;
    popup->declineButton = PopupButton("PopupDecline", declineHolder, {-115, -95}, Colors::panelLight, popup, declineLabel, false);
    declineLabel->gameObject()->AddComponent<UI::LocalizedText>()->SetKey("Decline");
    one->SetActive(false);
    two->SetActive(false);
    popup->refPopup0 = refOne;
    popup->refPopup1 = refTwo;
    return popup;
}

Game::MnLoader* BuildLoader() {
    auto* loader = GameObject::Create("MnLoader")->AddComponent<Game::MnLoader>();
    auto* canvas = Canvas("Loading Screen", kLoadingOrder);
    Panel(Node("Backdrop", canvas, {0, 0}, {1280, 720}), Colors::background, "");
    Label("Title", canvas, "ROADVEX", 64, {0, 60}, {800, 90}, UI::TextAnchor::MiddleCenter, Colors::text);
    Panel(Node("Bar", canvas, {0, -80}, {640, 22}), Colors::panelLight, "Pill");
    auto* fill = Panel(Node("Fill", canvas, {0, -80}, {640, 22}), Colors::accent, "");
    // A filled image is cropped by fillAmount, so the bar grows inside the fixed 640 by 22
    // rectangle it shares with the track behind it.
    fill->type = UI::Image::Type::Filled;
    fill->fillAmount = 0;
    loader->fillSprite = fill;
    loader->fillLabel = Label("Percent", canvas, "%0.0", 24, {0, -125}, {300, 36}, UI::TextAnchor::MiddleCenter, Colors::muted);
    loader->loadingScreen = canvas;
    loader->progress = 1;
    return loader;
}

void BuildSceneManagers() {
    auto* go = GameObject::Create("Scene Managers");
    go->AddComponent<Game::MnTime>();
    go->AddComponent<Game::MnMixer>();
    go->AddComponent<Game::MnSceneAudio>();
}

} // namespace Content
