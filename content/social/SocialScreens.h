#pragma once
// The account screens under the social canvas: the chooser, login with the password reset,
// registration, and the signed-in player's screens. Their components find the controls by these names and wire the clicks.
namespace Engine { class GameObject; }

namespace Content {

class SocialScreens {
public:
    static void Build(Engine::GameObject* canvas);
    // Profile, friends, notifications and the score board.
    static void BuildPlayerScreens(Engine::GameObject* canvas);
};

} // namespace Content
