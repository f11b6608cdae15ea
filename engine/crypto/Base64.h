#pragma once
// Standard Base64 (RFC 4648 alphabet, padded), as stored in saves and preferences.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> data);
    // Nothing for text that is not valid padded Base64; whitespace is skipped.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

} // namespace Engine
