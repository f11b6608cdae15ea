#pragma once
#include "engine/math/Math.h"

namespace Engine { class GameObject; }

namespace Content {
// The account client on its own: the facade with its overlays, the entry bar and the request
// test panels. Signs in by itself at start (stored session or guest).
void RegisterSocialScene();
// The entry bar into the account screens ("btn_Global_*"). The compact one, for the main menu,
// leaves out the device id and the sign-in buttons: the game signs in by itself at start, and
// logging out is on the player's own profile.
Engine::GameObject* BuildSocialBar(Engine::GameObject* parent, Engine::Vector2 pos, bool compact);
}
