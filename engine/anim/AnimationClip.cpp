/*
 * Poses an object's children by evaluating each track's curves at one time and writing the results
 * as local position and rotation; time is used as given, so looping is up to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Transform.h"

namespace Engine {

void AnimationClip::SampleInto(Transform& root, float time) const {
    for (const TransformCurves& track : tracks) {
        Transform* t = track.path.empty() ? &root : root.Find(track.path);
        if (!t) continue;
        if (!track.posX.empty() || !track.posY.empty() || !track.posZ.empty()) {
            // Starting from the current position lets axes without keys keep their value, and a
            // track without position keys writes none.
            Vector3 p = t->localPosition();
            if (!track.posX.empty()) p.x = track.posX.Evaluate(time);
            if (!track.posY.empty()) p.y = track.posY.Evaluate(time);
            if (!track.posZ.empty()) p.z = track.posZ.Evaluate(time);
            t->SetLocalPosition(p);
        }
        if (!track.rotX.empty() || !track.rotY.empty() || !track.rotZ.empty()) {
            Vector3 e = t->localEulerAngles();
            if (!track.rotX.empty()) e.x = track.rotX.Evaluate(time);
            if (!track.rotY.empty()) e.y = track.rotY.Evaluate(time);
            if (!track.rotZ.empty()) e.z = track.rotZ.Evaluate(time);
            t->SetLocalEulerAngles(e);
        }
    }
}

} // namespace Engine
