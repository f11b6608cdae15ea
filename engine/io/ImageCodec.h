#pragma once
// PNG (and JPEG) decoding and PNG encoding of RGBA images. Sizes are checked before decoding:
// a picture from the gallery or a save is outside input.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA, 4 bytes per pixel, rows from the top
};

class ImageCodec {
public:
    struct Limits {
        size_t maxBytes = 16u << 20;
        int maxDimension = 8192;
    };

    static std::optional<Image> Decode(std::span<const uint8_t> data, std::string* error = nullptr);
    static std::optional<Image> Decode(std::span<const uint8_t> data, const Limits& limits, std::string* error);
    static std::optional<std::vector<uint8_t>> EncodePng(const Image& image);
    // Alpha is dropped; `quality` 1..100.
    static std::optional<std::vector<uint8_t>> EncodeJpg(const Image& image, int quality = 75);

    // Bilinear resampling to the given size.
    static Image Resize(const Image& image, int width, int height);
    // The rectangle [x, x + w) x [y, y + h); clipped to the image.
    static Image Crop(const Image& image, int x, int y, int w, int h);
};

} // namespace Engine
