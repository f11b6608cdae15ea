/*
 * Streams a transform's local pose. On a copy pos and rot hold the target that Lerp moves towards,
 * replaced only when a whole update has been read.
 */
#include "game/arena/SyncT_P.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Game {

void SyncT_P::Awake() {
    SyncLerp_P::Awake();
    pos = transform()->localPosition();
    rot = transform()->localRotation();
}

void SyncT_P::Lerp(float dt) {
    // At lerpRatio 10 and dt 0.02 a fifth of the remaining gap closes each frame, so the pace
    // slows near the target.
    transform()->SetLocalPosition(Engine::Vector3::Lerp(transform()->localPosition(), pos, Engine::Mathf::Clamp01(lerpRatio * dt)));
    transform()->SetLocalRotation(Engine::Quaternion::Slerp(transform()->localRotation(), rot, lerpRatio * dt));
}

void SyncT_P::WriteStream(Engine::Rooms::ViewStream& stream) {
    pos = transform()->localPosition();
    rot = transform()->localRotation();
    stream.Write(pos);
    stream.Write(rot);
}

bool SyncT_P::ReadStream(Engine::Rooms::ViewStream& stream) {
    if (!stream.Read(receivedPos_) || !stream.Read(receivedRot_)) return false;
    // Only a rotation is a rotation: a peer's zero or stretched quaternion is refused.
    const auto& q = receivedRot_;
    float norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A length of 1.005 passes and is scaled back to 1; a length of 0 stops here, before the
    // division by norm.
    if (std::fabs(norm - 1.0f) > 0.01f) return false;
    receivedRot_ = Engine::Quaternion(q.x / norm, q.y / norm, q.z / norm, q.w / norm);
    return true;
}

void SyncT_P::ApplyStream() {
    pos = receivedPos_;
    rot = receivedRot_;
}

} // namespace Game
