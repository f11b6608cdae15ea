/*
 * Answers image picks from a preset path and permission instead of showing a picker, and loads the
 * picked file through Files and ImageCodec. Both settings are process-wide, have no lock and last
 * until changed.
 */
#include "engine/io/GalleryPicker.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace Engine {
namespace {
std::optional<std::filesystem::path> g_path;
GalleryPermission g_permission = GalleryPermission::Granted;
}

void GalleryPicker::SetImagePath(const std::filesystem::path& path) { g_path = path; }
void GalleryPicker::ClearImagePath() { g_path.reset(); }
void GalleryPicker::SetPermission(GalleryPermission permission) { g_permission = permission; }
GalleryPermission GalleryPicker::Permission() { return g_permission; }

GalleryPermission GalleryPicker::PickImage(const std::string& title, const std::string& mimeType,
                                           const Picked& done) {
    // Without permission `done` is never called, so callers must act on the returned state.
    if (g_permission != GalleryPermission::Granted) return g_permission;
    Debug::Log("Gallery: " + title + " (" + mimeType + ")");
    if (done) {
        if (g_path) done(g_path->string());
        else done(std::nullopt);
    }
    return g_permission;
}

std::optional<Image> GalleryPicker::LoadImageAtPath(const std::string& path, int maxSize) {
    ImageCodec::Limits limits;
    auto data = Files::ReadAll(path, limits.maxBytes);
    if (!data) return std::nullopt;
    std::string error;
    auto img = ImageCodec::Decode(*data, limits, &error);
    if (!img) {
        Debug::LogError("Gallery: " + path + ": " + error);
        return std::nullopt;
    }
    int longest = std::max(img->width, img->height);
    // Only shrinks; a maxSize of zero or less means no limit. With maxSize 1000, 4000 x 3000
    // becomes 1000 x 750, and 5000 x 2 becomes 1000 x 1 because a side never drops to 0.
    if (maxSize > 0 && longest > maxSize) {
        int w = std::max(1, int(int64_t(img->width) * maxSize / longest));
        int h = std::max(1, int(int64_t(img->height) * maxSize / longest));
        return ImageCodec::Resize(*img, w, h);
    }
    return img;
}

} // namespace Engine
