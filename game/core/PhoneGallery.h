#pragma once
// The player's own pictures from the phone's gallery (avatar photo, logo), kept as Base64 PNG
// text in the plain preferences. A picture is decoded once and cached per key.
#include "engine/io/GalleryPicker.h"
#include "engine/io/ImageCodec.h"

#include <functional>
#include <memory>
#include <string>

namespace Game {

class PhoneGallery {
public:
    using Sprite = std::shared_ptr<const Engine::Image>;
    using Picked = std::function<void(Sprite)>;

    static constexpr const char* AvatarKey = "UserAvatar";
    static constexpr const char* LogoKey = "UserLogo";
    static constexpr int PhotoSize = 200;

    static Engine::GalleryPermission SelectPhoto(const std::string& key, int maxSize, const Picked& action);
    static Sprite GetPhoto(const std::string& key);
    static void DeletePhoto(const std::string& key);

    static Engine::GalleryPermission SelectAvatar(const Picked& action) { return SelectPhoto(AvatarKey, PhotoSize, action); }
    static Sprite GetAvatar() { return GetPhoto(AvatarKey); }
    static void DeleteAvatar() { DeletePhoto(AvatarKey); }
    static Engine::GalleryPermission SelectLogo(const Picked& action) { return SelectPhoto(LogoKey, PhotoSize, action); }
    static Sprite GetLogo() { return GetPhoto(LogoKey); }
    static void DeleteLogo() { DeletePhoto(LogoKey); }

    // Forgets the decoded pictures (a new data folder, a reset).
    static void ClearCache();
};

} // namespace Game
