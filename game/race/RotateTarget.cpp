/*
 * Start takes the object's present angles as the goal. After that each Update shrinks lastDelta
 * toward zero, lets AutoRotate add to it, and hands it to RotateNormalized, which moves and clamps
 * targetEuler and eases the object toward it.
 */
#include "game/race/RotateTarget.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/MnTime.h"
#include "game/core/MyMathf.h"
#include "game/core/MyVector3.h"

namespace Game {

using Engine::Vector3;

void RotateTarget::Start() { targetEuler = transform()->localEulerAngles(); }

void RotateTarget::Update() {
    float dt = MnTime::deltaTime;
    float k = Engine::Mathf::Clamp01(2.0f * dt);
    lastDelta = lastDelta + (Vector3(0, 0, 0) - lastDelta) * k;
    if (autoRotate) AutoRotate();
    RotateNormalized(lastDelta * dt);
}

void RotateTarget::SetAngle(Vector3 angle) {
    targetEuler = angle;
    isFocus = true;
    // Leftover momentum would carry the goal away from the angle just set. The focus flag holds
    // AutoRotate off until Selected(false).
    lastDelta = Vector3(0, 0, 0);
}

void RotateTarget::AutoRotate() {
    if (!isSelected && !isFocus) lastDelta = lastDelta + autoSpeed;
}

void RotateTarget::RotateNormalized(Vector3 delta) {
    targetEuler = targetEuler + delta;
    targetEuler.x = MyMathf::ClampEulerAngle(targetEuler.x, min.x, max.x);
    targetEuler.y = MyMathf::ClampEulerAngle(targetEuler.y, min.y, max.y);
    transform()->SetLocalEulerAngles(MyVector3::LerpAngle(transform()->localEulerAngles(), targetEuler, 2.0f * MnTime::deltaTime));
}

} // namespace Game
