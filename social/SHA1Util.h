#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Varnu::SocialApi {

class SHA1Util {
public:
    // 40 lower-case hex digits of the SHA-1 of the text's UTF-8 bytes.
    static std::string SHA1HashStringForUTF8String(std::string_view s);
    static std::string HexStringFromBytes(std::span<const uint8_t> bytes);
};

} // namespace Varnu::SocialApi
