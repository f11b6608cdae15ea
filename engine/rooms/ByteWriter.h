#pragma once
// Little-endian writer for the rooms wire format.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Rooms {

class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v);
    // Length-prefixed (u16); callers keep texts within the protocol limits.
    void String(std::string_view s);
    void Bytes(const uint8_t* data, size_t size);
    void Bytes(const std::vector<uint8_t>& b) { Bytes(b.data(), b.size()); }
    void Raw(const uint8_t* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }

    const std::vector<uint8_t>& Data() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }
    size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace Engine::Rooms
