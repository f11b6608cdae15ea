/*
 * Builds the UI pieces the social screens are assembled from, each as a small tree of nodes under
 * a given parent. Screens and tab bars come out hidden, and whoever owns the screen switches them
 * on later. Lists work in two parts: ScrollList makes the masked view and its stacking content,
 * while RowTemplate keeps a hidden sample row together with the builder that makes the copies.
 * FitRows then keeps the content as tall as the rows put into it.
 */
#include "content/social/SocialKit.h"

#include "content/social/SocialOverlays.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "social/UI/CanvasFaderScript.h"
#include "social/UI/RowList.h"

namespace Content::SocialKit {
namespace {
using namespace Engine;
using Engine::UI::TextAnchor;
namespace Kit = UIKit;

// Grows the list's content with its rows, so the scroll view knows how far it can go.
class FitRows : public Component {
    ROADVEX_TYPE(FitRows)
public:
    void LateUpdate() override {
        // The height is summed afresh from the direct children each time, so rows may be added,
        // removed or hidden without telling this component.
        auto* rt = UI::RectOf(gameObject());
        auto* layout = gameObject()->GetComponent<UI::VerticalLayoutGroup>();
        float height = 0;
        int shown = 0;
        for (auto* child : transform()->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            height += UI::RectOf(child->gameObject())->sizeDelta.y;
            ++shown;
        }
        // Spacing lies between rows, not after the last one: three rows of 64 with spacing 6 give
        // 192 + 12 = 204. With one row or none there is no gap to add.
        if (layout && shown > 1) height += layout->spacing * float(shown - 1);
        if (rt->sizeDelta.y != height) rt->sizeDelta.y = height;
    }
};
} // namespace

GameObject* Screen(const std::string& name, GameObject* canvas, Vector2 card) {
    auto* go = Kit::Node(name, canvas, {0, 0}, {1280, 720});
    auto* dim = go->AddComponent<UI::Image>();
    dim->color = Color(0, 0, 0, 0.55f);
    go->AddComponent<UI::CanvasGroup>();
    // The card is a child of the faded object, so dimmer and card fade together. The caller gets
    // the card back and reaches the screen itself through the card's parent.
    go->AddComponent<Varnu::SocialApi::UI::CanvasFaderScript>()->fadingDuration = kFade;
    auto* panel = Kit::Node("Card", go, {0, 0}, card);
    Kit::Panel(panel, Kit::Colors::panel);
    go->SetActive(false);
    return panel;
}

GameObject* Page(const std::string& name, GameObject* card) {
    // A page is centred and as large as its card, so positions on a page and on the card mean the
    // same spot. Pages of one card therefore lie on top of each other.
    return Kit::Node(name, card, {0, 0}, card->GetComponent<UI::RectTransform>()->sizeDelta);
}

UI::InputField* Field(const std::string& name, GameObject* parent, const std::string& placeholder, Vector2 pos, bool password, int limit,
                      float width) {
    auto* f = Kit::Input(name, parent, placeholder, pos, width, password);
    f->characterLimit = limit;
    return f;
}

UI::InputField* CheckedField(const std::string& name, GameObject* parent, const std::string& placeholder, Vector2 pos, bool password,
                             float width) {
    auto* f = Field(name, parent, placeholder, pos, password, 64, width);
    // Half the width reaches the input's right edge and 20 more clears it: at width 420 the
    // marker's centre is at 230, so its 36 units start at 212, just past the edge at 210. Both
    // markers share this spot, so show one at a time.
    float x = width / 2 + 20;
    auto* pass = Kit::Label("Pass", f->gameObject(), "OK", 16, {x, 0}, {36, 36}, TextAnchor::MiddleCenter, Kit::Colors::ok);
    auto* fail = Kit::Label("Fail", f->gameObject(), "X", 18, {x, 0}, {36, 36}, TextAnchor::MiddleCenter, Kit::Colors::warning);
    pass->gameObject()->SetActive(false);
    fail->gameObject()->SetActive(false);
    return f;
}

UI::Button* Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos, Vector2 size) {
    return SocialOverlays::Button(name, parent, caption, pos, size);
}

UI::Button* TabButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos, Vector2 size) {
    auto* go = Kit::Node(name, parent, pos, size);
    Kit::Panel(go, Kit::Colors::panelLight, "Pill");
    Kit::Label("Caption", go, caption, size.y * 0.42f, {0, 0}, size);
    // For a 220 by 50 tab the bar is 196 wide and centred at y = -31, which leaves a gap of 3.5
    // below the button's edge.
    auto* active = Kit::Node("Active", go, {0, -size.y / 2 - 6}, {size.x - 24, 5});
    Kit::Panel(active, Kit::Colors::accent, "Pill");
    active->SetActive(false);
    return go->AddComponent<UI::Button>();
}

GameObject* ScrollList(const std::string& viewName, const std::string& contentName, GameObject* parent, Vector2 pos, Vector2 size,
                       float spacing) {
    auto* view = Kit::Node(viewName, parent, pos, size);
    auto* hit = view->AddComponent<UI::Image>();
    // The invisible image gives the view a surface of its own, so a drag that starts between rows
    // or below the last one still has something to hit.
    hit->color = Color::clear();
    view->AddComponent<UI::RectMask>();
    auto* content = Kit::Node(contentName, view, {0, 0}, {size.x, 0});
    // Anchors and pivot are at the top centre, so the first row stays at the view's top edge and
    // added height extends downwards.
    UI::RectOf(content)->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    auto* layout = content->AddComponent<UI::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = TextAnchor::UpperCenter;
    content->AddComponent<FitRows>();
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->content = Ref<UI::RectTransform>(UI::RectOf(content));
    scroll->horizontal = false;
    return content;
}

GameObject* RowTemplate(const std::string& name, GameObject* parent, std::function<void(GameObject&)> build) {
    auto* go = Kit::Node(name, parent, {0, 0}, {0, 0});
    // Build the sample before the move below, which leaves the local function unfit to call. The
    // builder is kept in the prefab and outlives this call, so it must not capture locals by
    // reference. It must also set the row's size, as the node starts at 0 by 0 and FitRows adds up
    // row heights.
    build(*go);
    go->AddComponent<Varnu::SocialApi::UI::RowTemplate>()->prefab = Prefab{name, std::move(build)};
    go->SetActive(false);
    return go;
}

GameObject* Notice(const std::string& name, GameObject* parent, const std::string& text, Vector2 pos, bool shown) {
    auto* label = Kit::Label(name, parent, text, 22, pos, {600, 40}, TextAnchor::MiddleCenter, Kit::Colors::muted);
    label->gameObject()->SetActive(shown);
    return label->gameObject();
}

} // namespace Content::SocialKit
