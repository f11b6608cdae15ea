#pragma once
// The game's sprite atlases by name (generated at start-up by content, or added by tests).
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine::UI {

class Atlases {
public:
    static void Register(SpriteAtlasPtr atlas);
    static SpriteAtlasPtr Find(const std::string& name);
    // "Atlas/Sprite"; none when either is unknown.
    static SpritePtr FindSprite(const std::string& path);
    static std::vector<std::string> Names();
};

} // namespace Engine::UI
