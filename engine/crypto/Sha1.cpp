/*
 * Hashes in one EVP_Digest call; the text overload views its characters as bytes, without a copy,
 * and forwards them.
 */
#include "engine/crypto/Sha1.h"

#include <openssl/evp.h>

namespace Engine {

std::array<uint8_t, Sha1::DigestSize> Sha1::Digest(std::span<const uint8_t> bytes) {
    std::array<uint8_t, DigestSize> out{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, EVP_sha1(), nullptr);
    return out;
}

std::array<uint8_t, Sha1::DigestSize> Sha1::Digest(std::string_view text) {
    return Digest(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace Engine
