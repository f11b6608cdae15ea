/*
 * Crops a picked image to a centred square, stores it as text under a key and hands out decoded
 * pictures. The stored text decides and g_cache follows it: SelectPhoto writes both, GetPhoto
 * reuses a cached sprite only while its text equals the stored one, and DeletePhoto drops both.
 * Sprites are shared pointers, so one already handed out outlives its cache entry.
 */
#include "game/core/PhoneGallery.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <map>

namespace Game {
namespace {
// The decoded picture with the text it came from, so a changed preference is decoded afresh.
struct Cached {
    std::string text;
    PhoneGallery::Sprite sprite;
};
std::map<std::string, Cached> g_cache;
// Counts Base64 characters: 4 MiB of text holds about 3 MiB of PNG.
constexpr size_t kMaxStoredText = 4u << 20;
} // namespace

Engine::GalleryPermission PhoneGallery::SelectPhoto(const std::string& key, int maxSize, const Picked& action) {
    // The callback captures key, maxSize and action by value, so it does not depend on the
    // caller's references staying alive.
    return Engine::GalleryPicker::PickImage("Select a PNG image", "image/png", [=](const std::optional<std::string>& path) {
        Engine::Debug::Log("Image path: " + path.value_or(""));
        if (!path || path->empty()) return;
        auto loaded = Engine::GalleryPicker::LoadImageAtPath(*path, maxSize);
        if (!loaded) {
            Engine::Debug::LogError("Couldn't load texture from " + *path);
            return;
        }
        int side = std::min(loaded->width, loaded->height);
        // Centres the crop along the longer side: 300 by 200 gives side 200, x 50 and y 0.
        int x = loaded->width > loaded->height ? (loaded->width - side) / 2 : 0;
        int y = loaded->width > loaded->height ? 0 : (loaded->height - side) / 2;
        Engine::Image square = Engine::ImageCodec::Crop(*loaded, x, y, side, side);
        // Only shrinks; a square already within maxSize keeps its size.
        if (side > maxSize) square = Engine::ImageCodec::Resize(square, maxSize, maxSize);
        auto png = Engine::ImageCodec::EncodePng(square);
        if (!png) {
            Engine::Debug::LogError("Couldn't encode the picture from " + *path);
            return;
        }
        Engine::Debug::Log(key + " - Photo Size: " + std::to_string(png->size() / 1024) + " KB");
        std::string text = Engine::Base64::Encode(*png);
        Engine::PlayerPrefs::SetString(key, text);
        Engine::PlayerPrefs::Save();
        auto sprite = std::make_shared<const Engine::Image>(std::move(square));
        // The text is moved only here, after the preference has been written from it.
        g_cache[key] = Cached{std::move(text), sprite};
        if (action) action(sprite);
    });
}

PhoneGallery::Sprite PhoneGallery::GetPhoto(const std::string& key) {
    if (!Engine::PlayerPrefs::HasKey(key)) {
        g_cache.erase(key);
        return nullptr;
    }
    std::string text = Engine::PlayerPrefs::GetString(key);
    if (auto it = g_cache.find(key); it != g_cache.end() && it->second.text == text) return it->second.sprite;
    // Tested before decoding, so oversized text is not expanded into memory.
    if (text.size() > kMaxStoredText) {
        Engine::Debug::LogError("PhoneGallery: the picture under " + key + " is too large");
        return nullptr;
    }
    auto png = Engine::Base64::Decode(text);
    // Reported as it stands when Base64 decoding fails, since the image codec, which is given this
    // string, is then not called.
    std::string error = "not Base64";
    std::optional<Engine::Image> img;
    if (png) img = Engine::ImageCodec::Decode(*png, &error);
    if (!img) {
        Engine::Debug::LogError("PhoneGallery: the picture under " + key + " cannot be read: " + error);
        g_cache.erase(key);
        return nullptr;
    }
    auto sprite = std::make_shared<const Engine::Image>(std::move(*img));
    g_cache[key] = Cached{std::move(text), sprite};
    return sprite;
}

void PhoneGallery::DeletePhoto(const std::string& key) {
    g_cache.erase(key);
    if (Engine::PlayerPrefs::HasKey(key)) {
        Engine::PlayerPrefs::DeleteKey(key);
        Engine::PlayerPrefs::Save();
    }
}

// Stored pictures stay; the next GetPhoto decodes them again.
void PhoneGallery::ClearCache() { g_cache.clear(); }

} // namespace Game
