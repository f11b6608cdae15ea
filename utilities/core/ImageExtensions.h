#pragma once
// Image helpers: resampling, sprites from textures or encoded bytes, image files with logged
// outcomes, size-limited texture loads, and downloading a picture into the cache folder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace Utilities {

class ImageExtensions {
public:
    // What is refused before decoding, whatever the caller's maxSize and maxKB: files and
    // downloads over `maxBytes`, images over `maxDimension` pixels a side.
    static inline size_t maxBytes = 16u << 20;
    static inline int maxDimension = 8192;
    static inline double downloadTimeoutSeconds = 20;

    // A new texture of the target size in the source's format, without mipmaps; the source is unchanged.
    static std::shared_ptr<Engine::Texture2D> ResizeTexture(const Engine::Texture2D& source, int targetWidth, int targetHeight);
    // A sprite over the whole texture, pivot in the middle, 100 pixels per unit.
    static std::shared_ptr<Engine::UI::Sprite> CreateSprite(const std::shared_ptr<Engine::Texture2D>& texture);
    // Decodes PNG or JPEG bytes first; null when they are not an image.
    static std::shared_ptr<Engine::UI::Sprite> CreateSprite(const std::vector<uint8_t>& data);

    static std::optional<std::vector<uint8_t>> LoadBytesFromPath(const std::string& path);
    // Creates missing folders (a failure to do so is thrown); a failed write is logged.
    static void SaveImage(const std::string& path, const std::vector<uint8_t>& imageBytes);

    // Decoded and, when either side is over maxSize (0: no limit), resampled to maxSize x maxSize.
    static std::shared_ptr<Engine::Texture2D> LoadTextureFromPath(const std::string& path, int maxSize = 2048,
                                                                  Engine::TextureFormat format = Engine::TextureFormat::ARGB32);
    static std::shared_ptr<Engine::Texture2D> LoadTextureFromByte(const std::vector<uint8_t>* load, int maxSize = 2048,
                                                                  Engine::TextureFormat format = Engine::TextureFormat::ARGB32);

    // A task (not started) that downloads `url` and saves it under the cache folder: as it came
    // when it fits both limits, otherwise re-encoded as JPEG at maxSize x maxSize.
    static Engine::Routine DownloadImage(std::string url, std::string savePath, int maxSize = 2048, int maxKB = 512);

    // The game's cache folder ("Cache" in the data folder).
    static std::filesystem::path CacheFolder();
    // Where a caller's save path really goes: under the cache folder, no "..", safe characters only.
    static std::filesystem::path CachePathFor(const std::string& savePath);
    // The path as the log shows it: every '/' written as a backslash.
    static std::string LogPath(const std::string& path);
};

} // namespace Utilities
