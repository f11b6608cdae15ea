/*
 * Computes the SHA-1 text used for request signatures and the hex form of raw bytes.
 */
#include "social/SHA1Util.h"

#include "engine/crypto/Sha1.h"

namespace Varnu::SocialApi {

std::string SHA1Util::SHA1HashStringForUTF8String(std::string_view s) {
    auto digest = Engine::Sha1::Digest(s);
    return HexStringFromBytes(digest);
}

std::string SHA1Util::HexStringFromBytes(std::span<const uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first, and leading zeros stay: 0x0f gives "0f", so n bytes always make 2n
        // digits.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

} // namespace Varnu::SocialApi
