#pragma once
// The values one view streams per update: floats, vectors and quaternions, read
// back in the order they were written. Each value carries its kind, so a reader
// that expects something else fails cleanly instead of reading garbage.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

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
    void Write(const Vector3& v);
    void Write(const Quaternion& q);
    // False (and the value untouched) when the next value is not of that kind.
    bool Read(float& v);
    bool Read(Vector3& v);
    bool Read(Quaternion& q);

    // One call for both sides: the owner writes, the copies read.
    template <class T>
    void Serialize(T& value) {
        if (writing_) Write(value);
        else Read(value);
    }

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
