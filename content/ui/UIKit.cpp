/*
 * Builds ready-made UI objects in code. Each widget builder starts from Node, which makes a placed
 * and sized object, adds graphics through helpers such as Panel and Label, then adds the control
 * component and, where it needs them, wires the graphics to it. The control is returned so the
 * caller can adjust it further. The motion functions only describe fades and scalings, and Play
 * pairs one with a delay for a sequence list, as Button does. No state is kept here between calls.
 */
#include "content/ui/UIKit.h"

#include "content/ui/GeneratedSprites.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Content::UIKit {

using namespace Engine;
using namespace Engine::UI;
using Utilities::UI::AnimationBase;

GameObject* Canvas(const std::string& name, int sortingOrder) {
    auto* go = GameObject::Create(name);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    // The full name is needed because the function Canvas hides the class inside this namespace;
    // the same goes for Toggle, Slider and Dropdown below.
    go->AddComponent<Engine::UI::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<GraphicRaycaster>();
    return go;
}

// A null parent is allowed and is passed on as a null transform.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rt = RectOf(go);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

Engine::UI::Image* Panel(GameObject* go, Color color, const std::string& sprite) {
    auto* img = go->AddComponent<Engine::UI::Image>();
    img->sprite = GeneratedSprites::Get(sprite);
    // Slicing keeps the rounded corners in shape when one small sprite is stretched to many sizes.
    img->type = Engine::UI::Image::Type::Sliced;
    img->color = color;
    return img;
}

RichText* Label(const std::string& name, GameObject* parent, const std::string& text, float size, Vector2 pos, Vector2 box, TextAnchor align,
                Color color) {
    auto* go = Node(name, parent, pos, box);
    auto* t = go->AddComponent<RichText>();
    // Text must not catch the pointer, or it would cover the control it labels.
    t->raycastTarget = false;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->SetText(text);
    return t;
}

Text* PlainLabel(const std::string& name, GameObject* parent, const std::string& text, float size, Vector2 pos, Vector2 box, TextAnchor align) {
    auto* go = Node(name, parent, pos, box);
    auto* t = go->AddComponent<Text>();
    t->raycastTarget = false;
    t->fontSize = size;
    t->alignment = align;
    t->color = Colors::text;
    t->SetText(text);
    return t;
}

Utilities::UI::UIElement* Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos, Vector2 size, Color color) {
    auto* go = Node(name, parent, pos, size);
    Panel(go, color, "Pill");
    // The caption's size follows the button's height: a button 50 high gets text of size 21.
    Label("Caption", go, caption, size.y * 0.42f, {0, 0}, size, TextAnchor::MiddleCenter, Colors::text);
    auto* e = go->AddComponent<Utilities::UI::UIElement>();
    e->onClickAnimation = true;
    // ClickMotion makes a new object per call, so changing one button's motion leaves the others
    // alone.
    e->clickAnimationSequence.push_back(Play(ClickMotion()));
    return e;
}

Engine::UI::Toggle* Toggle(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos, bool on) {
    auto* go = Node(name, parent, pos, {220, 36});
    // With centred anchors the box covers -108 to -76 of the 220-wide row and the label -63 to
    // 107, which leaves a gap of 13 between them.
    auto* box = Node("Box", go, {-92, 0}, {32, 32});
    Panel(box, Colors::panelLight, "RoundedSmall");
    auto* check = Node("Checkmark", box, {0, 0}, {26, 26});
    auto* ci = check->AddComponent<Engine::UI::Image>();
    ci->sprite = GeneratedSprites::Get("Check");
    ci->color = Colors::accent;
    ci->raycastTarget = false;
    Label("Label", go, caption, 20, {22, 0}, {170, 36}, TextAnchor::MiddleLeft);
    // An invisible image over the whole row gives the pointer something to hit, so a click on the
    // caption counts too; the label itself is no raycast target.
    auto* hit = go->AddComponent<Engine::UI::Image>();
    hit->color = Color::clear();
    auto* t = go->AddComponent<Engine::UI::Toggle>();
    t->targetGraphic = Ref<Graphic>(box->GetComponent<Engine::UI::Image>());
    t->graphic = Ref<Graphic>(ci);
    // Set once the graphics are wired, and without notifying, so building a screen does not look
    // like a player's change.
    t->SetIsOnWithoutNotify(on);
    return t;
}

Engine::UI::Slider* Slider(const std::string& name, GameObject* parent, Vector2 pos, float width, float value, bool interactive, Color fill) {
    auto* go = Node(name, parent, pos, {width, 14});
    Panel(go, Colors::panelLight, "Pill");
    auto* fillGo = Node("Fill", go, {0, 0}, {0, 0});
    auto* frt = fillGo->GetComponent<RectTransform>();
    // The anchors alone size the fill, which is why sizeDelta is zero: on a slider 200 wide, a
    // value of 0.25 gives a fill 50 wide.
    frt->anchorMin = {0, 0};
    frt->anchorMax = {value, 1};
    frt->sizeDelta = {0, 0};
    auto* fi = Panel(fillGo, fill, "Pill");
    fi->raycastTarget = false;
    auto* s = go->AddComponent<Engine::UI::Slider>();
    s->fillRect = Ref<RectTransform>(frt);
    if (interactive) {
        auto* handle = Node("Handle", go, {0, 0}, {26, 26});
        auto* hi = handle->AddComponent<Engine::UI::Image>();
        hi->sprite = GeneratedSprites::Get("Circle");
        hi->color = Colors::text;
        hi->raycastTarget = false;
        s->handleRect = Ref<RectTransform>(handle->GetComponent<RectTransform>());
    } else {
        // Without interaction this is a plain progress bar with no handle. The white disabled tint
        // leaves its colours as they are instead of greying the bar.
        s->SetInteractable(false);
        s->colors.disabledColor = Color::white();
    }
    s->SetValueWithoutNotify(value);
    return s;
}

Engine::UI::InputField* Input(const std::string& name, GameObject* parent, const std::string& placeholder, Vector2 pos, float width, bool password) {
    auto* go = Node(name, parent, pos, {width, 44});
    Panel(go, Colors::panelLight, "RoundedSmall");
    auto* ph = Label("Placeholder", go, placeholder, 20, {0, 0}, {width - 28, 44}, TextAnchor::MiddleLeft, Colors::muted);
    // Plain text, so that what the player types is not read as markup.
    auto* txt = PlainLabel("Text", go, "", 20, {0, 0}, {width - 28, 44}, TextAnchor::MiddleLeft);
    auto* f = go->AddComponent<InputField>();
    f->textComponent = Ref<TextGraphic>(txt);
    f->placeholder = Ref<Graphic>(ph);
    if (password) f->contentType = InputField::ContentType::Password;
    // Applies to every field made here, passwords included; a caller that needs another limit sets
    // it on the returned field.
    f->characterLimit = 16;
    return f;
}

Engine::UI::Dropdown* Dropdown(const std::string& name, GameObject* parent, const std::vector<std::string>& options, Vector2 pos, float width) {
    auto* go = Node(name, parent, pos, {width, 44});
    Panel(go, Colors::panelLight, "RoundedSmall");
    // Narrowed and moved left to make room for the arrow: at width 200 the caption covers -86 to
    // 62 and the arrow 67 to 89, counted from the centre.
    auto* cap = PlainLabel("Caption", go, "", 20, {-12, 0}, {width - 52, 44}, TextAnchor::MiddleLeft);
    auto* arrow = Node("Arrow", go, {width / 2 - 22, 0}, {22, 22});
    auto* ai = arrow->AddComponent<Engine::UI::Image>();
    ai->sprite = GeneratedSprites::Get("ArrowDown");
    ai->color = Colors::muted;
    ai->raycastTarget = false;
    auto* d = go->AddComponent<Engine::UI::Dropdown>();
    d->captionText = Ref<TextGraphic>(cap);
    d->itemHeight = 38;
    d->AddOptions(options);
    return d;
}

std::shared_ptr<Utilities::UI::Animation> ShowMotion() {
    auto a = std::make_shared<Utilities::UI::Animation>();
    a->name = "Show";
    AnimationBase::Animation fade;
    fade.animationType = Utilities::UI::UIAnimationType::Fade;
    // The start values are given because HideMotion leaves its object at alpha 0 and scale 0.92;
    // showing begins at 0 and 0.9 whatever came before.
    fade.enableFrom = true;
    fade.fadeFrom = 0;
    fade.fadeTo = 1;
    fade.duration = 0.3f;
    AnimationBase::Animation scale;
    scale.animationType = Utilities::UI::UIAnimationType::Scale;
    scale.enableFrom = true;
    scale.scaleFrom = {0.9f, 0.9f, 1};
    scale.scaleTo = {1, 1, 1};
    scale.duration = 0.35f;
    // OutBack goes a little past full size before it settles, which gives the pop.
    scale.ease = Tween::Ease::OutBack;
    a->animations = {fade, scale};
    return a;
}

// Sets end values only and is shorter than ShowMotion, 0.2 seconds against 0.35.
std::shared_ptr<Utilities::UI::Animation> HideMotion() {
    auto a = std::make_shared<Utilities::UI::Animation>();
    a->name = "Hide";
    AnimationBase::Animation fade;
    fade.animationType = Utilities::UI::UIAnimationType::Fade;
    fade.fadeTo = 0;
    fade.duration = 0.2f;
    AnimationBase::Animation scale;
    scale.animationType = Utilities::UI::UIAnimationType::Scale;
    scale.scaleTo = {0.92f, 0.92f, 1};
    scale.duration = 0.2f;
    a->animations = {fade, scale};
    return a;
}

std::shared_ptr<Utilities::UI::Animation> ClickMotion() {
    auto a = std::make_shared<Utilities::UI::Animation>();
    a->name = "Click";
    AnimationBase::Animation down;
    down.animationType = Utilities::UI::UIAnimationType::Scale;
    down.scaleTo = {0.92f, 0.92f, 1};
    down.duration = 0.06f;
    // The copy keeps the scale type, so only the fields that differ are set below.
    AnimationBase::Animation up = down;
    up.scaleTo = {1, 1, 1};
    // Clearing join puts this step after the press instead of alongside it, so the punch lasts
    // 0.06 + 0.1 = 0.16 seconds.
    up.join = false;
    up.ease = Tween::Ease::OutBack;
    up.duration = 0.1f;
    a->animations = {down, up};
    return a;
}

// Starts nothing despite its name: it only fills in a sequence entry that the caller stores.
Utilities::UI::AnimationSequence Play(std::shared_ptr<Utilities::UI::Animation> a, float delay) {
    Utilities::UI::AnimationSequence s;
    s.animation = std::move(a);
    s.delay = delay;
    return s;
}

} // namespace Content::UIKit
