/*
 * Converts arrays to raw payload bytes and back, with no length or type header, so the reader must
 * know which converter to use. Integers are written lowest byte first whatever the machine's own
 * order, and floats travel as the integers that share their bits. Text is the exception to a
 * lossless round trip, since characters outside ASCII are replaced on the way out.
 */
#include "game/core/StSerializer.h"

#include "engine/serialization/Utf8.h"

#include <cstring>

namespace Game {

// Keeps the bit pattern: -1 becomes 255, and ToSBytes turns it back.
std::vector<uint8_t> StSerializer::Serialize(const std::vector<int8_t>& data) {
    std::vector<uint8_t> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = uint8_t(data[i]);
    return out;
}

// One whole byte per flag; std::vector<bool> packs its elements, so its storage cannot be copied
// as bytes.
std::vector<uint8_t> StSerializer::Serialize(const std::vector<bool>& data) {
    std::vector<uint8_t> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = data[i] ? 1 : 0;
    return out;
}

// 258 is written as 2, 1, 0, 0.
std::vector<uint8_t> StSerializer::Serialize(const std::vector<int32_t>& data) {
    std::vector<uint8_t> out;
    out.reserve(data.size() * 4);
    for (int32_t v : data)
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return out;
}

std::vector<uint8_t> StSerializer::Serialize(const std::vector<float>& data) {
    std::vector<int32_t> bits(data.size());
    // Copies the bits instead of converting the value: 1.0f becomes 0x3F800000 and is written as
    // 00 00 80 3F.
    for (size_t i = 0; i < data.size(); ++i) std::memcpy(&bits[i], &data[i], 4);
    return Serialize(bits);
}

// The two bytes C3 A9 ("é") give a single "?", so the output can be shorter than the input.
std::vector<uint8_t> StSerializer::Serialize(const std::string& data) {
    std::vector<uint8_t> out;
    out.reserve(data.size());
    for (size_t i = 0; i < data.size();) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // One "?" per character: skip the continuation bytes of this one.
        out.push_back('?');
        ++i;
        while (i < data.size() && (static_cast<unsigned char>(data[i]) & 0xC0) == 0x80) ++i;
    }
    return out;
}

std::vector<int8_t> StSerializer::ToSBytes(std::span<const uint8_t> data) {
    std::vector<int8_t> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = int8_t(data[i]);
    return out;
}

// Accepts any non-zero byte as true, not just the 1 that Serialize writes.
std::vector<bool> StSerializer::ToBools(std::span<const uint8_t> data) {
    std::vector<bool> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = data[i] != 0;
    return out;
}

// Ten bytes give two values and set `dropped` to 2; fewer than four give an empty list.
std::vector<int32_t> StSerializer::ToInts(std::span<const uint8_t> data, size_t* dropped) {
    std::vector<int32_t> out(data.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= uint32_t(data[i * 4 + size_t(k)]) << (8 * k);
        out[i] = int32_t(v);
    }
    if (dropped) *dropped = data.size() % 4;
    return out;
}

std::vector<float> StSerializer::ToFloats(std::span<const uint8_t> data, size_t* dropped) {
    auto ints = ToInts(data, dropped);
    std::vector<float> out(ints.size());
    for (size_t i = 0; i < ints.size(); ++i) std::memcpy(&out[i], &ints[i], 4);
    return out;
}

std::string StSerializer::ToString(std::span<const uint8_t> data) { return Engine::Utf8::Sanitize(data); }

} // namespace Game
