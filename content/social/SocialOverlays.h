#pragma once
// The account client's overlays (message box, info banner, confirmation, welcome, loading) and
// its built-in avatar pictures, built in code for the facade's canvas.
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine { class GameObject; }

namespace Content {

class SocialOverlays {
public:
    // Hands the builders to the social canvas; the facade asks for them when it is created.
    static void Install();
    static void Build(Engine::GameObject* root);
    // Eight pictures in a fixed order; the last is the player's own default.
    static std::vector<Engine::UI::SpritePtr> Avatars();
};

} // namespace Content
