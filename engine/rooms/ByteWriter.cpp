/*
 * Appends values low byte first to one growing buffer, building the wider writes from U8 so the
 * byte order doesn't depend on the host.
 */
#include "engine/rooms/ByteWriter.h"

#include <algorithm>
#include <cstring>

namespace Engine::Rooms {

void ByteWriter::U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void ByteWriter::String(std::string_view s) {
    // The prefix holds at most 65535, so 70000 bytes are silently cut to 65535 and prefix and
    // payload still agree.
    size_t n = std::min<size_t>(s.size(), 0xFFFF);
    U16(static_cast<uint16_t>(n));
    Raw(reinterpret_cast<const uint8_t*>(s.data()), n);
}

void ByteWriter::Bytes(const uint8_t* data, size_t size) {
    size_t n = std::min<size_t>(size, 0xFFFF);
    U16(static_cast<uint16_t>(n));
    Raw(data, n);
}

} // namespace Engine::Rooms
