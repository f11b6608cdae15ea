/*
 * Takes the local pose once in Awake and writes that pose combined with the given offset. Calls
 * therefore replace one another instead of adding up.
 */
#include "game/race/DefaultTransform.h"

#include "engine/core/Transform.h"

namespace Game {

void DefaultTransform::Awake() {
    defaultPos = transform()->localPosition();
    defaultRot = transform()->localEulerAngles();
    defaultScale = transform()->localScale();
}

void DefaultTransform::Position(const Engine::Vector3& pos) { transform()->SetLocalPosition(defaultPos + pos); }

void DefaultTransform::Rotation(const Engine::Vector3& rot) { transform()->SetLocalEulerAngles(defaultRot + rot); }

void DefaultTransform::Scale(const Engine::Vector3& scale) {
    // Scale is a factor per axis: a default of 2 with 1.5 gives 3, and 1 is neutral.
    transform()->SetLocalScale(Engine::Vector3(defaultScale.x * scale.x, defaultScale.y * scale.y, defaultScale.z * scale.z));
}

void DefaultTransform::ResetToDefault() {
    Position({0, 0, 0});
    Rotation({0, 0, 0});
    Scale({1, 1, 1});
}

} // namespace Game
