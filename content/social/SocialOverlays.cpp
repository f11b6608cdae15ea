/*
 * Builds the account client's canvas in code and draws its avatar pictures. Install stores Build
 * and Avatars as the social canvas's callbacks, so it has to run before that canvas calls them.
 * Build then creates one canvas under the given root, puts the social screens in first and the
 * five overlays after them, and ends with the overlays hidden. Avatars paints its pictures on the
 * first call and hands out the same sprites from then on.
 */
#include "content/social/SocialOverlays.h"

#include "content/social/SocialScreens.h"
#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/UI/SocialCanvas.h"

namespace Content {
namespace {
using namespace Engine;
using Engine::UI::TextAnchor;
namespace Kit = UIKit;

GameObject* Overlay(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color color) {
    auto* go = Kit::Node(name, parent, pos, size);
    Kit::Panel(go, color);
    // The canvas group lets the overlay's opacity be changed as a whole, with its texts and
    // buttons.
    go->AddComponent<Engine::UI::CanvasGroup>();
    return go;
}

Engine::UI::Button* PlainButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos, Vector2 size,
                                Color color = Kit::Colors::accent) {
    auto* go = Kit::Node(name, parent, pos, size);
    Kit::Panel(go, color, "Pill");
    // The caption scales with the button: a height of 56 gives a font size of 23.52.
    Kit::Label("Caption", go, caption, size.y * 0.42f, {0, 0}, size);
    return go->AddComponent<Engine::UI::Button>();
}
} // namespace

Engine::UI::Button* SocialOverlays::Button(const std::string& name, GameObject* parent, const std::string& caption, Vector2 pos,
                                           Vector2 size) {
    return PlainButton(name, parent, caption, pos, size);
}

void SocialOverlays::Install() {
    Varnu::SocialApi::UI::SocialCanvas::buildOverlays = &SocialOverlays::Build;
    Varnu::SocialApi::UI::SocialCanvas::loadAvatars = &SocialOverlays::Avatars;
}

void SocialOverlays::Build(GameObject* root) {
    // Sprites are registered first because the panels and pills built below ask for them by name.
    GeneratedSprites::RegisterAll();
    auto* canvas = Kit::Canvas("SocialUI", 90);
    canvas->transform()->SetParent(root->transform(), false);
    std::vector<GameObject*> overlays;
    // The screens go first, so the overlays draw above them.
    SocialScreens::Build(canvas);

    // The box comes before the banner, so a search for "txt_Message" finds the box's text.
    auto* box = Overlay("Canvas_Message", canvas, {0, 0}, {560, 260}, Kit::Colors::panel);
    Kit::PlainLabel("txt_Message", box, "", 24, {0, 30}, {500, 140});
    PlainButton("btn_MessageClose", box, "OK", {0, -80}, {180, 56});
    overlays.push_back(box);

    auto* info = Overlay("Canvas_MessageInfo", canvas, {0, 290}, {620, 110}, Kit::Colors::panelLight);
    // The banner is itself the button, so a tap on its area counts and it needs no close control.
    info->AddComponent<Engine::UI::Button>();
    Kit::PlainLabel("txt_Title", info, "", 24, {0, 22}, {580, 36});
    Kit::PlainLabel("txt_Message", info, "", 20, {0, -20}, {580, 44});
    overlays.push_back(info);

    auto* confirm = Overlay("Canvas_Confirmation", canvas, {0, 0}, {560, 240}, Kit::Colors::panel);
    Kit::Label("txt_Confirmation", confirm, "Are you sure?", 26, {0, 40}, {500, 80});
    PlainButton("btn_Confirmation_Yes", confirm, "Yes", {-110, -70}, {180, 56});
    PlainButton("btn_Confirmation_Cancel", confirm, "Cancel", {110, -70}, {180, 56}, Kit::Colors::panelLight);
    overlays.push_back(confirm);

    auto* welcome = Overlay("Canvas_Welcome", canvas, {0, 300}, {520, 80}, Kit::Colors::accentDark);
    Kit::PlainLabel("txt_WelcomeUserName", welcome, "", 28, {0, 0}, {480, 60});
    overlays.push_back(welcome);

    // Added last, so it draws above the other overlays, and at 1280 by 720 it covers the full
    // layout size.
    auto* loading = Overlay("Canvas_Loading", canvas, {0, 0}, {1280, 720}, Color(0, 0, 0, 0.6f));
    loading->GetComponent<Engine::UI::Image>()->sprite = nullptr;
    Kit::Label("txt_Loading", loading, "Loading...", 30, {0, 0}, {400, 60});
    overlays.push_back(loading);

    // Hiding waits until the whole tree stands. Whoever shows an overlay has to activate its
    // object first; raising the canvas group's opacity alone is not enough.
    for (auto* o : overlays) o->SetActive(false);
}

std::vector<Engine::UI::SpritePtr> SocialOverlays::Avatars() {
    // The static is filled once, on the first call. The vector is returned by value, but its
    // entries are shared pointers, so callers share the textures and must not repaint them.
    static std::vector<Engine::UI::SpritePtr> avatars = [] {
        static const Color tints[] = {{0.86f, 0.33f, 0.29f, 1}, {0.25f, 0.55f, 0.86f, 1}, {0.30f, 0.73f, 0.45f, 1},
                                      {0.95f, 0.70f, 0.20f, 1}, {0.60f, 0.40f, 0.80f, 1}, {0.20f, 0.70f, 0.72f, 1},
                                      {0.90f, 0.45f, 0.65f, 1}, {0.55f, 0.58f, 0.62f, 1}};
        std::vector<Engine::UI::SpritePtr> out;
        const int size = 64;
        // The count has to match the number of tints above, since i indexes that table.
        for (int i = 0; i < 8; ++i) {
            auto tex = Texture2D::Create(size, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // The figure is a circle of radius 13 around y = 40 over an ellipse of
                    // half-axes 24 and 20 around y = 6. The centre 31.5 lies between columns 31
                    // and 32, which keeps it symmetrical. In the middle columns the head fills
                    // rows 28 to 52 and the body ends at row 25, so rows 26 and 27 keep the tint
                    // and part the two.
                    float dx = x - 31.5f, head = y - 40.0f, body = y - 6.0f;
                    bool inHead = dx * dx + head * head < 13 * 13;
                    bool inBody = dx * dx / (24.0f * 24.0f) + body * body / (20.0f * 20.0f) < 1 && y < 26;
                    tex->SetPixel(x, y, inHead || inBody ? Color(0.97f, 0.97f, 0.98f, 1) : tints[i]);
                }
            tex->Apply();
            auto sprite = std::make_shared<Engine::UI::Sprite>();
            // Names count from 1 while the vector counts from 0: "Avatar1" is entry 0 and
            // "Avatar8" entry 7.
            sprite->name = "Avatar" + std::to_string(i + 1);
            sprite->texture = tex;
            sprite->region = Rect(0, 0, size, size);
            out.push_back(sprite);
        }
        return out;
    }();
    return avatars;
}

} // namespace Content
