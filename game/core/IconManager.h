#pragma once
// Avatar ids into loaded pictures, random avatars and colours, and country flags by code. The
// player's own gallery photo, when one is stored, stands in for the player's catalogue avatar.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/core/AssetColor_N.h"
#include "game/core/PhoneGallery.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class IconManager : public Utilities::SingletonDD<IconManager> {
    ROADVEX_TYPE(IconManager)
public:
    using SpriteReady = std::function<void(Engine::UI::SpritePtr)>;
    using FlagReady = std::function<void(Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite>, Engine::UI::SpritePtr)>;

    void GetAvatar(int32_t assetId, bool opponentAvatar, SpriteReady onComplete);
    // -1 (and the random-pick error logged) when nothing is selectable.
    int32_t GetRandomAvatarId();
    int32_t GetRandomAvatar(SpriteReady onComplete);
    void ReleaseAvatar(int32_t assetId);
    void ReleaseAvatars();
    // White for an id no colour has.
    Engine::Color GetLogoColor(int32_t assetId);
    int32_t GetRandomColorId(AssetColor_N::Type type);
    // The flag of a country code, "_Default" when there is none; the caller releases the handle.
    void GetFlag(const std::string& countryCode, FlagReady onLoaded);

    // The gallery photo as a sprite: one sprite per stored picture.
    static Engine::UI::SpritePtr PhotoSprite(const PhoneGallery::Sprite& photo);

private:
    Engine::Routine LoadFlag(std::string countryCode, FlagReady onLoaded);
};

} // namespace Game
