#include "engine/io/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

namespace {
void Append(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    auto* p = static_cast<uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}
} // namespace

std::optional<DecodedImage> ImageCodec::Decode(const uint8_t* data, size_t size, const ImageLimits& limits,
                                               std::string* error) {
    if (!data || size == 0) return Fail(error, "no image data"), std::nullopt;
    if (size > limits.maxBytes) return Fail(error, "image of " + std::to_string(size) + " bytes is over the limit"), std::nullopt;
    if (size > static_cast<size_t>(INT32_MAX)) return Fail(error, "image too large"), std::nullopt;
    int w = 0, h = 0, n = 0;
    // The header alone tells the size, so a huge image is refused before anything is allocated.
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &n))
        return Fail(error, std::string("not an image: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown")),
               std::nullopt;
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight)
        return Fail(error, "image of " + std::to_string(w) + "x" + std::to_string(h) + " is over the limit"), std::nullopt;
    unsigned char* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
    if (!px)
        return Fail(error, std::string("cannot decode image: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown")),
               std::nullopt;
    DecodedImage img;
    img.width = w;
    img.height = h;
    img.rgba.assign(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
    return img;
}

std::vector<uint8_t> ImageCodec::EncodePng(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || !rgba) return out;
    if (!stbi_write_png_to_func(Append, &out, width, height, 4, rgba, width * 4)) out.clear();
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpg(int width, int height, const uint8_t* rgba, int quality) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || !rgba) return out;
    if (!stbi_write_jpg_to_func(Append, &out, width, height, 4, rgba, quality)) out.clear();
    return out;
}

} // namespace Engine
