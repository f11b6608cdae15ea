#pragma once
// The game's UI sprites, drawn in code at start-up: flat white shapes meant to be tinted
// ("UI" atlas) and the country flags ("Flags" atlas, keyed by ISO 3166 alpha-3 code plus "000"
// for no country and "_Default" for an unknown one; also under the bare code, and in the
// catalogue under the alpha-2 code too) and six player
// pictures ("Avatars" atlas, "Avatar0".."Avatar5").
#include "engine/ui/Sprite.h"

namespace Content {

class GeneratedSprites {
public:
    // Builds both atlases once and registers them; each sprite gets the catalogue key
    // "<atlas>/<sprite>" (the atlases' own keys are in the catalogue file).
    static void RegisterAll();
    static Engine::UI::SpriteAtlasPtr UIAtlas();
    static Engine::UI::SpriteAtlasPtr FlagAtlas();
    // A flag by code; "_Default" for codes the atlas does not have.
    static Engine::UI::SpritePtr Flag(const std::string& code);
    static Engine::UI::SpritePtr Get(const std::string& name);
};

} // namespace Content
