#pragma once
// The account client's overlays (message box, info banner, confirmation, welcome, loading) and
// its built-in avatar pictures, built in code for the facade's canvas.
#include <vector>

#include "engine/ui/Sprite.h"

#include <string>

#include "engine/math/Math.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Button; }

namespace Content {

class SocialOverlays {
public:
    // Hands the builders to the social canvas; the facade asks for them when it is created.
    static void Install();
    static void Build(Engine::GameObject* root);
    // Eight pictures in a fixed order; the last is the player's own default.
    static std::vector<Engine::UI::SpritePtr> Avatars();
    // A plain engine button (the social screens wire their clicks in code).
    static Engine::UI::Button* Button(const std::string& name, Engine::GameObject* parent, const std::string& caption,
                                      Engine::Vector2 pos, Engine::Vector2 size);
};

} // namespace Content
