/*
 * Supplies avatar pictures, logo colours and country flags. A request for the player's own avatar
 * prefers the gallery picture, converted to a sprite and cached; other requests go to the
 * catalogue, whose pictures load asynchronously and arrive through a callback. The release methods
 * give catalogue pictures back, while a flag is handed over together with its load handle.
 */
#include "game/core/IconManager.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/core/DB.h"
#include "utilities/core/ImageExtensions.h"

namespace Game {

using Engine::Assets::Addressables;
using Engine::UI::Sprite;
using Engine::UI::SpritePtr;

namespace {
constexpr const char* kEmptyPick = "Cannot select a random item from an empty list";
constexpr const char* kDefaultFlag = "_Default";

// A single slot: the last gallery picture and the sprite made from it.
struct PhotoCache {
    PhoneGallery::Sprite photo;
    SpritePtr sprite;
};
PhotoCache g_photo;
// The initialiser registers the handler during static initialisation, so a runtime reset drops the
// cached sprite.
const bool g_resetHooked = [] {
    Engine::Runtime::AddResetHandler([] { g_photo = {}; });
    return true;
}();

// The callback runs only when a sprite arrives. With no avatar, an invalid key or a failed load it
// is not called at all, so callers should not wait on it.
void LoadPhoto(const std::shared_ptr<AssetAvatar>& avatar, IconManager::SpriteReady onComplete) {
    if (!avatar || !avatar->photo.RuntimeKeyIsValid()) return;
    // One load per avatar however many ask, so one release gives it back.
    auto handle = avatar->photo.IsValid() ? Engine::Assets::AsyncOperationHandle<Sprite>(avatar->photo.Handle())
                                          : avatar->photo.LoadAssetAsync<Sprite>();
    handle.OnCompleted([handle, onComplete] {
        auto sprite = handle.Result();
        if (sprite && onComplete) onComplete(sprite);
    });
}
} // namespace

SpritePtr IconManager::PhotoSprite(const PhoneGallery::Sprite& photo) {
    (void)g_resetHooked;
    if (!photo) return nullptr;
    if (g_photo.photo == photo) return g_photo.sprite;
    auto texture = Engine::Texture2D::Create(photo->width, photo->height, Engine::TextureFormat::RGBA32, false);
    std::vector<Engine::Color32> pixels(size_t(photo->width) * size_t(photo->height));
    // The picture's rows run from the top, a texture's from the bottom.
    for (int y = 0; y < photo->height; ++y)
        for (int x = 0; x < photo->width; ++x) {
            // Four bytes per pixel. In a picture 2 wide and 3 high, x=1, y=0 is read from byte 4
            // and stored at index (3-1-0)*2+1 = 5.
            const uint8_t* p = &photo->pixels[(size_t(y) * photo->width + x) * 4];
            pixels[size_t(photo->height - 1 - y) * photo->width + x] = Engine::Color32(p[0], p[1], p[2], p[3]);
        }
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    g_photo = {photo, Utilities::ImageExtensions::CreateSprite(texture)};
    return g_photo.sprite;
}

// For the player's own avatar a gallery picture wins over `assetId`, and the callback then runs
// before this returns.
void IconManager::GetAvatar(int32_t assetId, bool opponentAvatar, SpriteReady onComplete) {
    if (!opponentAvatar) {
        if (auto photo = PhoneGallery::GetAvatar()) {
            if (onComplete) onComplete(PhotoSprite(photo));
            return;
        }
    }
    if (auto* db = DB::ins()) LoadPhoto(db->GetAvatar(assetId), std::move(onComplete));
}

int32_t IconManager::GetRandomAvatarId() {
    auto* db = DB::ins();
    auto selectable = db ? db->GetSelectableAvatars() : std::vector<std::shared_ptr<AssetAvatar>>{};
    if (selectable.empty()) {
        Engine::Debug::LogError(std::string("GetRandomAvatarId: ") + kEmptyPick);
        // No id to give; GetRandomAvatar tests for this value and skips the load.
        return -1;
    }
    return selectable[size_t(Engine::Random::Range(0, int(selectable.size())))]->id;
}

int32_t IconManager::GetRandomAvatar(SpriteReady onComplete) {
    int32_t id = GetRandomAvatarId();
    // An id of 0 or more was drawn from the catalogue, so DB::ins() needs no second null test
    // here.
    if (id >= 0) LoadPhoto(DB::ins()->GetAvatar(id), std::move(onComplete));
    return id;
}

// Compares ids itself because DB::GetAvatar answers an unknown id with a fallback avatar, whose
// picture would then be released by mistake.
void IconManager::ReleaseAvatar(int32_t assetId) {
    auto* db = DB::ins();
    if (!db || !db->avatars) return;
    for (auto& a : db->GetAvatars())
        if (a->id == assetId && a->photo.IsValid()) a->photo.ReleaseAsset();
}

void IconManager::ReleaseAvatars() {
    auto* db = DB::ins();
    if (!db || !db->avatars) return;
    for (auto& a : db->GetAvatars())
        if (a->photo.IsValid()) a->photo.ReleaseAsset();
}

// White stands in when there is no catalogue or no colour has the id.
Engine::Color IconManager::GetLogoColor(int32_t assetId) {
    auto* db = DB::ins();
    auto c = db ? db->GetColor(assetId) : nullptr;
    return c ? c->color : Engine::Color::white();
}

int32_t IconManager::GetRandomColorId(AssetColor_N::Type type) {
    auto* db = DB::ins();
    auto colors = db ? db->GetColors(type) : std::vector<std::shared_ptr<AssetColor_N>>{};
    if (colors.empty()) {
        Engine::Debug::LogError(std::string("GetRandomColorId: ") + kEmptyPick);
        return -1;
    }
    return colors[size_t(Engine::Random::Range(0, int(colors.size())))]->id;
}

void IconManager::GetFlag(const std::string& countryCode, FlagReady onLoaded) { StartCoroutine(LoadFlag(countryCode, std::move(onLoaded))); }

// Both parameters are taken by value: the coroutine outlives the GetFlag call, so a reference to
// the caller's string could dangle after the wait.
Engine::Routine IconManager::LoadFlag(std::string countryCode, FlagReady onLoaded) {
    // The default flag replaces only a code without a location; a known code whose load fails ends
    // in the error below.
    std::string key = Addressables::LocationsForKey(countryCode).empty() ? kDefaultFlag : countryCode;
    auto handle = Addressables::LoadAssetAsync<Sprite>(key);
    // An invalid handle ends the wait too, since it might not report being done.
    co_await Engine::WaitUntil([handle] { return !handle.IsValid() || handle.IsDone(); });
    auto sprite = handle.Result();
    if (!sprite) {
        Engine::Debug::LogError("GetFlag: the flag '" + key + "' did not load");
        if (handle.IsValid()) Addressables::Release(handle);
        co_return;
    }
    // The receiver gets the handle as well, because this method releases it only on failure.
    if (onLoaded) onLoaded(handle, sprite);
}

} // namespace Game
