#pragma once
// Bounds-checked reader for bytes that came off the network. Every read fails
// softly: once a read runs past the end the reader stays failed and returns zeros.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Rooms {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const std::vector<uint8_t>& b) : ByteReader(b.data(), b.size()) {}

    uint8_t U8();
    bool Bool();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32();
    // Fails when the text is longer than maxLength.
    std::string String(size_t maxLength);
    std::vector<uint8_t> Bytes(size_t maxLength);

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    size_t Remaining() const { return ok_ ? size_ - pos_ : 0; }
    // True when everything was read and nothing is left over.
    bool Done() const { return ok_ && pos_ == size_; }

private:
    bool Need(size_t n);
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace Engine::Rooms
