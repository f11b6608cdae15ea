#pragma once
// AES-256-GCM: authenticated encryption for files kept at rest (the preference store).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class AesGcm {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t NonceSize = 12;
    static constexpr size_t TagSize = 16;

    // Cipher text followed by the 16-byte tag; nothing if the key or nonce has the wrong size.
    static std::optional<std::vector<uint8_t>> Seal(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                                                    std::span<const uint8_t> aad, std::span<const uint8_t> plain);
    // Nothing when the tag does not match (wrong key, tampered or cut data).
    static std::optional<std::vector<uint8_t>> Open(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                                                    std::span<const uint8_t> aad, std::span<const uint8_t> sealed);
};

} // namespace Engine
