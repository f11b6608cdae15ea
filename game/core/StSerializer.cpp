#include "game/core/StSerializer.h"

#include <cstring>

namespace Game {

std::vector<uint8_t> StSerializer::Serialize(const std::vector<int8_t>& data) {
    std::vector<uint8_t> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = uint8_t(data[i]);
    return out;
}

std::vector<uint8_t> StSerializer::Serialize(const std::vector<bool>& data) {
    std::vector<uint8_t> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = data[i] ? 1 : 0;
    return out;
}

std::vector<uint8_t> StSerializer::Serialize(const std::vector<int32_t>& data) {
    std::vector<uint8_t> out;
    out.reserve(data.size() * 4);
    for (int32_t v : data)
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return out;
}

std::vector<uint8_t> StSerializer::Serialize(const std::vector<float>& data) {
    std::vector<int32_t> bits(data.size());
    for (size_t i = 0; i < data.size(); ++i) std::memcpy(&bits[i], &data[i], 4);
    return Serialize(bits);
}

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

std::vector<bool> StSerializer::ToBools(std::span<const uint8_t> data) {
    std::vector<bool> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = data[i] != 0;
    return out;
}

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

std::string StSerializer::ToString(std::span<const uint8_t> data) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(data.size());
    size_t i = 0, n = data.size();
    while (i < n) {
        uint8_t c = data[i];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= n;
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((data[i + k] >> 6) != 0x2) ok = false;
            else cp = (cp << 6) | (data[i + k] & 0x3F);
        }
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                   cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (ok) {
            out.append(reinterpret_cast<const char*>(data.data() + i), len);
            i += len;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

} // namespace Game
