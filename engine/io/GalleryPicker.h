#pragma once
// The phone-gallery picker's stand-in. On the desktop the "picked" file is the one given by
// --gallery-image (or SetImagePath); with none set, picking counts as cancelled. Tests can make
// the permission answer "denied".
#include "engine/io/ImageCodec.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };

class GalleryPicker {
public:
    using Picked = std::function<void(const std::optional<std::string>& path)>;

    static void SetImagePath(const std::filesystem::path& path);
    static void ClearImagePath();
    static void SetPermission(GalleryPermission permission);
    static GalleryPermission Permission();

    // Answers the permission state at once; with permission, `done` gets the path (or nothing
    // when cancelled) before this returns.
    static GalleryPermission PickImage(const std::string& title, const std::string& mimeType, const Picked& done);

    // Loads an image file scaled down to fit maxSize x maxSize (aspect kept); nothing when the
    // file is missing, too large or not an image.
    static std::optional<Image> LoadImageAtPath(const std::string& path, int maxSize);
};

} // namespace Engine
