#include "engine/rooms/ViewStream.h"

#include <cmath>
#include <cstring>

namespace Engine::Rooms {
namespace {
constexpr uint8_t kFloat = 1, kVector = 2, kQuaternion = 3;
}

void ViewStream::Put(uint8_t tag, const float* v, int n) {
    if (!writing_) {
        ok_ = false;
        return;
    }
    data_.push_back(tag);
    for (int i = 0; i < n; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &v[i], sizeof bits);
        for (int b = 0; b < 4; ++b) data_.push_back(static_cast<uint8_t>(bits >> (8 * b)));
    }
}

bool ViewStream::Take(uint8_t tag, float* v, int n) {
    size_t need = 1 + 4 * static_cast<size_t>(n);
    if (writing_ || !ok_ || data_.size() - pos_ < need || data_[pos_] != tag) {
        ok_ = false;
        return false;
    }
    float tmp[4];
    for (int i = 0; i < n; ++i) {
        uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) bits |= static_cast<uint32_t>(data_[pos_ + 1 + 4 * i + b]) << (8 * b);
        std::memcpy(&tmp[i], &bits, sizeof bits);
        if (!std::isfinite(tmp[i])) {
            ok_ = false;
            return false;
        }
    }
    // Values land only once the whole value is known to be good.
    for (int i = 0; i < n; ++i) v[i] = tmp[i];
    pos_ += need;
    return true;
}

void ViewStream::Write(float v) { Put(kFloat, &v, 1); }

void ViewStream::Write(const Vector3& v) {
    float f[3] = {v.x, v.y, v.z};
    Put(kVector, f, 3);
}

void ViewStream::Write(const Quaternion& q) {
    float f[4] = {q.x, q.y, q.z, q.w};
    Put(kQuaternion, f, 4);
}

bool ViewStream::Read(float& v) { return Take(kFloat, &v, 1); }

bool ViewStream::Read(Vector3& v) {
    float f[3];
    if (!Take(kVector, f, 3)) return false;
    v = Vector3(f[0], f[1], f[2]);
    return true;
}

bool ViewStream::Read(Quaternion& q) {
    float f[4];
    if (!Take(kQuaternion, f, 4)) return false;
    q = Quaternion(f[0], f[1], f[2], f[3]);
    return true;
}

} // namespace Engine::Rooms
