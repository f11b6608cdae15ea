#pragma once
// Image file decoding and encoding (PNG, JPEG) with size caps checked before any pixel is decoded.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// RGBA8 pixels, rows from the top row down (file order).
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct ImageLimits {
    size_t maxBytes = 32u * 1024u * 1024u;
    int maxWidth = 8192;
    int maxHeight = 8192;
};

class ImageCodec {
public:
    // Reads the header first; oversized or malformed input gives nothing and `error` says why.
    static std::optional<DecodedImage> Decode(const uint8_t* data, size_t size, const ImageLimits& limits = {},
                                              std::string* error = nullptr);
    static std::optional<DecodedImage> Decode(const std::vector<uint8_t>& bytes, const ImageLimits& limits = {},
                                              std::string* error = nullptr) {
        return Decode(bytes.data(), bytes.size(), limits, error);
    }
    // Rows from the top down. Empty on failure.
    static std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgba);
    static std::vector<uint8_t> EncodeJpg(int width, int height, const uint8_t* rgba, int quality = 75);
};

} // namespace Engine
