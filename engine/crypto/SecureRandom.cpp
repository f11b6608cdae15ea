/*
 * Draws from OpenSSL's generator through Fill; on failure FillNonZero returns false, while Bytes
 * throws.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace Engine {

bool SecureRandom::Fill(std::span<uint8_t> out) {
    if (out.empty()) return true;
    return RAND_bytes(out.data(), int(out.size())) == 1;
}

bool SecureRandom::FillNonZero(std::span<uint8_t> out) {
    if (!Fill(out)) return false;
    for (auto& b : out) {
        // Redraws only the zero bytes, so the values 1 to 255 stay equally likely.
        while (b == 0)
            if (!Fill(std::span<uint8_t>(&b, 1))) return false;
    }
    return true;
}

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<uint8_t> out(count);
    if (!Fill(out)) throw std::runtime_error("system random source failed");
    return out;
}

} // namespace Engine
