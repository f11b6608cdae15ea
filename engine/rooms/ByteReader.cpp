/*
 * Decodes little-endian values by moving one cursor forward through a buffer it doesn't own. Reads
 * go through Need, whose failure sticks, so a caller can decode a whole message and check the
 * outcome once at the end.
 */
#include "engine/rooms/ByteReader.h"

#include <cmath>
#include <cstring>

namespace Engine::Rooms {

bool ByteReader::Need(size_t n) {
    // Subtracting can't wrap, since pos_ never passes size_, whereas pos_ + n could overflow for a
    // huge n.
    if (!ok_ || size_ - pos_ < n) {
        ok_ = false;
        return false;
    }
    return true;
}

uint8_t ByteReader::U8() {
    if (!Need(1)) return 0;
    return data_[pos_++];
}

bool ByteReader::Bool() {
    uint8_t v = U8();
    if (v > 1) ok_ = false;
    return v == 1;
}

uint16_t ByteReader::U16() {
    if (!Need(2)) return 0;
    uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

uint32_t ByteReader::U32() {
    if (!Need(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
}

float ByteReader::F32() {
    uint32_t bits = U32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    // A peer's NaN or infinity would poison physics on our side.
    if (!std::isfinite(v)) {
        ok_ = false;
        return 0.0f;
    }
    return v;
}

std::string ByteReader::String(size_t maxLength) {
    uint16_t n = U16();
    // If U16 failed, n is 0, yet Need(0) still refuses because ok_ is already false. A length over
    // maxLength fails even when the bytes are there.
    if (n > maxLength || !Need(n)) {
        ok_ = false;
        return {};
    }
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
}

std::vector<uint8_t> ByteReader::Bytes(size_t maxLength) {
    uint16_t n = U16();
    if (n > maxLength || !Need(n)) {
        ok_ = false;
        return {};
    }
    std::vector<uint8_t> b(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return b;
}

} // namespace Engine::Rooms
