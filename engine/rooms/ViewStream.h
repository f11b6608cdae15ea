#pragma once
// The values one view streams per update: floats, vectors and quaternions, read
// back in the order they were written. Each value carries its kind, so a reader
// that expects something else fails cleanly instead of reading garbage.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Rooms {

class ViewStream {
public:
    static ViewStream ForWriting() { return ViewStream(true, {}); }
    static ViewStream ForReading(std::vector<uint8_t> data) { return ViewStream(false, std::move(data)); }

    bool IsWriting() const { return writing_; }
    bool Ok() const { return ok_; }
    const std::vector<uint8_t>& Data() const { return data_; }

    void Write(float v);
    void WriteVector(float x, float y, float z);
    void WriteQuaternion(float x, float y, float z, float w);
    bool Read(float& v);
    bool ReadVector(float& x, float& y, float& z);
    bool ReadQuaternion(float& x, float& y, float& z, float& w);

    // Any type with x, y, z (and w) members: the engine's vector and quaternion.
    template <class V> void WriteVector(const V& v) { WriteVector(v.x, v.y, v.z); }
    template <class V> bool ReadVector(V& v) { return ReadVector(v.x, v.y, v.z); }
    template <class Q> void WriteQuaternion(const Q& q) { WriteQuaternion(q.x, q.y, q.z, q.w); }
    template <class Q> bool ReadQuaternion(Q& q) { return ReadQuaternion(q.x, q.y, q.z, q.w); }

    // One call for both sides: the owner writes, the copies read.
    void Serialize(float& v) { writing_ ? Write(v) : void(Read(v)); }
    template <class V> void SerializeVector(V& v) { writing_ ? WriteVector(v) : void(ReadVector(v)); }
    template <class Q> void SerializeQuaternion(Q& q) { writing_ ? WriteQuaternion(q) : void(ReadQuaternion(q)); }

private:
    ViewStream(bool writing, std::vector<uint8_t> data) : writing_(writing), data_(std::move(data)) {}
    void Put(uint8_t tag, const float* v, int n);
    bool Take(uint8_t tag, float* v, int n);

    bool writing_;
    bool ok_ = true;
    std::vector<uint8_t> data_;
    size_t pos_ = 0;
};

} // namespace Engine::Rooms
