#pragma once
// A player picture of the avatar catalogue.
#include "engine/assets/AssetReference.h"
#include "game/core/AssetBase.h"

namespace Game {

class AssetAvatar : public AssetBase {
public:
    Engine::Assets::AssetReference photo;         // the sprite
    Engine::Assets::AssetReference avatarObject;  // no code reads it
    bool canBeSelectable = false;                 // offered in the picker and in random draws
    bool canUseInTraffic = true;
};

} // namespace Game
