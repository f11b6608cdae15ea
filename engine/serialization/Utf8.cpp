/*
 * Walks bytes one UTF-8 character at a time. SequenceLength decodes one character, and IsValid and
 * Sanitize step by its result: the first stops at a 0, the second replaces that one byte and tries
 * again at the next.
 */
#include "engine/serialization/Utf8.h"

namespace Engine {

// The first byte is read unchecked, so at must be below b.size().
size_t Utf8::SequenceLength(std::span<const uint8_t> b, size_t at) {
    uint8_t c = b[at];
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || at + len > b.size()) return 0;
    uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < len; ++k) {
        if ((b[at + k] >> 6) != 0x2) return 0;
        cp = (cp << 6) | (b[at + k] & 0x3F);
    }
    // C0 80 decodes to 0, which fits in one byte, so as a two-byte form it is refused.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool Utf8::IsValid(std::string_view text) {
    std::span<const uint8_t> b(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (size_t i = 0; i < b.size();) {
        size_t n = SequenceLength(b, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Utf8::Sanitize(std::span<const uint8_t> b) {
    std::string out;
    out.reserve(b.size());
    for (size_t i = 0; i < b.size();) {
        size_t n = SequenceLength(b, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(reinterpret_cast<const char*>(b.data() + i), n);
            i += n;
        }
    }
    return out;
}

} // namespace Engine
