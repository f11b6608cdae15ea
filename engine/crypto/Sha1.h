#pragma once
// SHA-1 digests through OpenSSL. Only for signing requests where a peer fixes the algorithm;
// never for anything this game keeps secret.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

class Sha1 {
public:
    static constexpr size_t DigestSize = 20;
    static std::array<uint8_t, DigestSize> Digest(std::span<const uint8_t> bytes);
    static std::array<uint8_t, DigestSize> Digest(std::string_view text);
};

} // namespace Engine
