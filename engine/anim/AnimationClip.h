#pragma once
// A clip of local-transform keys on named children of the animated object, sampled by time.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace Engine {

class Transform;

struct TransformCurves {
    std::string path;  // child path below the animated object; empty for the object itself
    // Local position and local Euler angles (degrees); an axis without keys is left alone.
    Tween::AnimationCurve posX, posY, posZ, rotX, rotY, rotZ;
};

class AnimationClip {
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<TransformCurves> tracks;

    // Writes the pose at `time` seconds to the children of `root`; missing children are skipped.
    void SampleInto(Transform& root, float time) const;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

} // namespace Engine
