/*
 * Builds a mock race HUD whose controls can be dragged to new places, kept or reset. The control
 * table feeds MakeControl, which gives each control a UIDraggable under the manager on the "Hud"
 * object. The manager does not initialise itself: LayoutDemo's Start calls Init once the scene is
 * built. From then on the three buttons drive the manager, and each press logs the resulting
 * places.
 */
#include "content/scenes/LayoutDemoScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "utilities/core/SettingsManagerBase.h"
#include "utilities/ui/UIDraggable.h"
#include "utilities/ui/UIDraggableManager.h"

namespace Content {

using namespace Engine;
using namespace Engine::UI;
using namespace Content::UIKit;
using Utilities::UI::UIDraggable;
using Utilities::UI::UIDraggableManager;

namespace {

struct Control {
    // The name becomes the object's name and the log's label, and MakeControl compares it with
    // "Wheel" to choose the round shape, so renaming that row changes how it is built.
    const char* name;
    const char* id;
    Vector2 pos;
    Vector2 size;
    const char* caption;
    Color color;
    const char* sprite;
};

// Fixed ids: a stored layout finds its controls again in every build.
const std::vector<Control>& Controls() {
    static const std::vector<Control> controls = {
        {"Wheel", "6f1d3c2a-8b4e-4d7a-9c51-2e0f7a9b3d10", {-460, -180}, {240, 240}, "", Colors::panelLight, "Ring"},
        {"Gas", "6f1d3c2a-8b4e-4d7a-9c51-2e0f7a9b3d11", {520, -200}, {130, 200}, "GAS", Colors::ok, "Rounded"},
        {"Brake", "6f1d3c2a-8b4e-4d7a-9c51-2e0f7a9b3d12", {340, -230}, {130, 120}, "BRAKE", Colors::warning, "Rounded"},
        {"Nitro", "6f1d3c2a-8b4e-4d7a-9c51-2e0f7a9b3d13", {360, -60}, {110, 110}, "N2O", Color(0.25f, 0.5f, 0.95f, 1), "Circle"},
        {"Pause", "6f1d3c2a-8b4e-4d7a-9c51-2e0f7a9b3d14", {590, 300}, {72, 72}, "II", Colors::panelLight, "Circle"},
    };
    return controls;
}

// Empty references are skipped. An anchored position of (340, -230) on "Brake" logs "Layout Brake:
// 340.0, -230.0"; snprintf cuts a line that would exceed the buffer.
void LogPlaces(const std::vector<Ref<UIDraggable>>& controls) {
    for (auto& d : controls) {
        if (!d) continue;
        Vector2 p = RectOf(d->gameObject())->anchoredPosition;
        char line[128];
        std::snprintf(line, sizeof line, "Layout %s: %.1f, %.1f", d->gameObject()->name().c_str(), p.x, p.y);
        Debug::Log(line);
    }
}

// Applies the stored layout once the HUD stands, and reports where everything ended up.
class LayoutDemo : public Component {
    ROADVEX_TYPE(LayoutDemo)
public:
    Ref<UIDraggableManager> layout;
    void Start() override {
        // The demo shows the layout's own log lines.
        if (auto* settings = Utilities::SettingsManagerBase::Current()) settings->DebugLog = true;
        if (!layout) return;
        // Init runs before the logging, so the places reported are those after the layout has been
        // applied, not the table's defaults.
        layout->Init();
        LogPlaces(layout->draggables);
    }
};

GameObject* MakeControl(GameObject* hud, const Control& c) {
    GameObject* go = nullptr;
    if (std::string(c.name) == "Wheel") {
        go = Node(c.name, hud, c.pos, c.size);
        Panel(go, c.color, c.sprite)->type = Engine::UI::Image::Type::Simple;
        auto* hub = Node("Hub", go, {0, 0}, {70, 70});
        // The hub ignores touches, so a drag that starts in the middle of the wheel still lands on
        // the ring.
        Panel(hub, Colors::panel, "Circle")->raycastTarget = false;
        go->AddComponent<EventTrigger>();  // steering reads the drag on it
    } else {
        go = Button(c.name, hud, c.caption, c.pos, c.size, c.color)->gameObject();
        go->GetComponent<Engine::UI::Image>()->sprite = GeneratedSprites::Get(c.sprite);
        // This relies on UIKit's Button naming its label object "Caption"; a rename there must be
        // matched here.
        go->transform()->Find("Caption")->GetComponent<RichText>()->fontSize = 24;
    }
    go->AddComponent<UIDraggable>()->id = c.id;
    return go;
}

void BuildScene() {
    // Sprites are looked up by name while the controls are built, so they have to be registered
    // first.
    GeneratedSprites::RegisterAll();
    ActivationBatch batch;
    auto* canvas = UIKit::Canvas("Canvas");
    auto* bg = Node("Background", canvas, {0, 0}, {0, 0});
    RectOf(bg)->Stretch();
    bg->AddComponent<Engine::UI::Image>()->color = Colors::background;
    auto* road = Node("Road", canvas, {0, 0}, {420, 0});
    auto* rrt = RectOf(road);
    // Horizontally both anchors sit at the centre, so the sizeDelta of 420 is the width.
    // Vertically they span the parent, so a sizeDelta of 0 means full height.
    rrt->SetAnchors({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f});
    rrt->sizeDelta = {420, 0};
    road->AddComponent<Engine::UI::Image>()->color = Color(0.16f, 0.17f, 0.19f, 1);

    auto* hud = Node("Hud", canvas, {0, 0}, {0, 0});
    RectOf(hud)->Stretch();
    auto* layout = hud->AddComponent<UIDraggableManager>();
    // LayoutDemo's Start calls Init instead; leaving this on would initialise the layout a second
    // time.
    layout->autoInit = false;
    for (auto& c : Controls()) MakeControl(hud, c);

    auto* hint = Label("Hint", canvas, "Drag the controls, then Done", 22, {0, 240}, {600, 36}, TextAnchor::MiddleCenter, Colors::muted);
    hint->gameObject()->SetActive(false);
    Ref<UIDraggableManager> m(layout);
    Ref<GameObject> hintGo(hint->gameObject());
    struct B { const char* name; const char* caption; float x; Color color; std::function<void()> run; };
    std::vector<B> buttons = {
        {"EditButton", "Edit", -220, Colors::accent, [m] { m->EditMode(true); }},
        {"DoneButton", "Done", 0, Colors::ok, [m] { m->EditMode(false); }},
        {"ResetButton", "Reset", 220, Colors::panelLight, [m] { m->Reset(); }},
    };
    for (auto& b : buttons) {
        // The listener outlives the local `buttons` vector, so it captures its own copy of the
        // action.
        auto run = b.run;
        Button(b.name, canvas, b.caption, {b.x, 300}, {180, 56}, b.color)->clickEvent.AddListener([m, hintGo, run] {
            // The actions use the manager without testing it, so this check has to come before
            // run().
            if (!m) return;
            run();
            // The hint is set from the manager's state after the action has run, not from which
            // button was pressed, so it also stays right after Reset.
            if (hintGo) hintGo->SetActive(m->isEditing);
            LogPlaces(m->draggables);
        });
    }
    GameObject::Create("LayoutDemo")->AddComponent<LayoutDemo>()->layout = m;
}

} // namespace

void RegisterLayoutDemoScene() { SceneManager::RegisterScene(kLayoutDemo, "LayoutDemo", [](Scene&) { BuildScene(); }); }

} // namespace Content
