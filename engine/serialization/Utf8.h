#pragma once
// UTF-8 checks for text that comes from outside (blobs, packs from the other player).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
public:
    static bool IsValid(std::string_view text);
    // Invalid sequences become U+FFFD, one per bad byte.
    static std::string Sanitize(std::span<const uint8_t> bytes);
    // Length of the well-formed character at `at`, or 0 when it is not one (overlong forms and
    // surrogates included).
    static size_t SequenceLength(std::span<const uint8_t> bytes, size_t at);
};

} // namespace Engine
