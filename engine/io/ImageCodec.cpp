/*
 * Converts between PNG or JPEG bytes and RGBA images through stb, and resizes and crops those
 * images in memory. Decoding applies its limits before stb allocates pixels; encoding first checks
 * that the buffer matches the stated size. Decode and the encoders return nothing on failure,
 * while Resize and Crop return an image of size 0 x 0 when there is nothing to produce.
 */
#include "engine/io/ImageCodec.h"

// stb is compiled here and nowhere else.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Engine {

std::optional<Image> ImageCodec::Decode(std::span<const uint8_t> data, std::string* error) {
    return Decode(data, Limits{}, error);
}

std::optional<Image> ImageCodec::Decode(std::span<const uint8_t> data, const Limits& limits, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Image> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (data.empty()) return fail("no image data");
    // stb takes the length as an int, so INT_MAX bounds it whatever limit the caller passes.
    if (data.size() > limits.maxBytes || data.size() > size_t(INT_MAX)) return fail("image file too large");
    int w = 0, h = 0, comp = 0;
    // Reads only the header, so a small file that claims huge dimensions is turned away before
    // memory is allocated for them.
    if (!stbi_info_from_memory(data.data(), int(data.size()), &w, &h, &comp)) return fail("not a PNG or JPEG image");
    if (w <= 0 || h <= 0 || w > limits.maxDimension || h > limits.maxDimension)
        return fail("image of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large");
    // The 4 asks for RGBA whatever the file holds; `comp` still reports the file's own channel
    // count and must not be used to size the buffer.
    unsigned char* px = stbi_load_from_memory(data.data(), int(data.size()), &w, &h, &comp, 4);
    if (!px) return fail(std::string("cannot decode image: ") + stbi_failure_reason());
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(px, px + size_t(w) * size_t(h) * 4);
    stbi_image_free(px);
    return img;
}

namespace {
// stb may call this many times for one image, so each piece is added at the end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
} // namespace

std::optional<std::vector<uint8_t>> ImageCodec::EncodePng(const Image& image) {
    // stb reads width x height x 4 bytes without knowing the buffer's length, so a mismatch must
    // stop here.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
        return std::nullopt;
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(Append, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4))
        return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> ImageCodec::EncodeJpg(const Image& image, int quality) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
        return std::nullopt;
    std::vector<uint8_t> out;
    // Clamping turns a quality of 0 into 1 and 150 into 100.
    if (!stbi_write_jpg_to_func(Append, &out, image.width, image.height, 4, image.pixels.data(), std::clamp(quality, 1, 100)))
        return std::nullopt;
    return out;
}

Image ImageCodec::Resize(const Image& image, int width, int height) {
    Image out;
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return out;
    out.width = width;
    out.height = height;
    out.pixels.resize(size_t(width) * size_t(height) * 4);
    // The 4 and 3 are the channel count and the index of alpha. With flags at 0 stb weights
    // colours by alpha, so the colour of transparent pixels does not bleed into edges.
    stbir_resize_uint8_generic(image.pixels.data(), image.width, image.height, image.width * 4, out.pixels.data(),
                               width, height, width * 4, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return out;
}

Image ImageCodec::Crop(const Image& image, int x, int y, int w, int h) {
    Image out;
    x = std::clamp(x, 0, image.width);
    y = std::clamp(y, 0, image.height);
    // Uses the x already clamped, so the order matters: in an image 100 wide, x = 90 and w = 30
    // leave w = 10.
    w = std::clamp(w, 0, image.width - x);
    h = std::clamp(h, 0, image.height - y);
    if (w == 0 || h == 0) return out;
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * size_t(h) * 4);
    // Rows are copied singly because the source rows are wider. With a source width of 100, x = 90
    // and y = 2, copying starts at byte (2 * 100 + 90) * 4 = 1160.
    for (int row = 0; row < h; ++row)
        std::memcpy(out.pixels.data() + size_t(row) * w * 4,
                    image.pixels.data() + (size_t(y + row) * image.width + x) * 4, size_t(w) * 4);
    return out;
}

} // namespace Engine
