#pragma once
// Layers of named states, each a clip on the object's children. Once a frame, after resumed
// tasks and before LateUpdate, every enabled animator samples its layers, lets the components of
// its object set inverse-kinematics goals (AnimatorIK::OnAnimatorIK) and, for a humanoid, solves
// the limbs towards them.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

enum class HumanBodyBones {
    Hips, Spine, Chest, Neck, Head,
    LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm, RightLowerArm, RightHand,
    LeftUpperLeg, LeftLowerLeg, LeftFoot, RightUpperLeg, RightLowerLeg, RightFoot,
    Count
};

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Implemented by components that set goals during the animator's pass.
class AnimatorIK {
public:
    virtual ~AnimatorIK() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int current = -1;  // no state yet
    float normalizedTime = 0;
};

class Animator : public Component {
    ROADVEX_TYPE(Animator)
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    std::vector<AnimatorLayer> layers;
    float speed = 1;
    // Humanoid bone map; a figure without it has no goals to solve.
    std::array<Ref<Transform>, size_t(HumanBodyBones::Count)> bones;

    int AddLayer(const std::string& name);
    // Returns false when the layer does not exist.
    bool AddState(int layer, const std::string& name, AnimationClipPtr clip);
    // Switches `layer` (or every layer holding the state, for -1) to `state`; a time given
    // starts it there, kKeepTime keeps the time it had. Unknown states are logged and ignored.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    std::string CurrentState(int layer) const;
    float NormalizedTime(int layer) const;

    bool isHuman() const;
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return goals_[size_t(goal)].position; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[size_t(goal)].positionWeight; }

    // One pass: advance by dt, sample, goals, solve. The frame loop calls it for every animator.
    void Evaluate(float dt);

    void OnEnable() override;
    void OnDisable() override;

    // Two-bone solve of root -> mid -> end towards `target`, bending in the plane the chain
    // already bends in; out of reach the chain points straight at the target.
    static void SolveTwoBone(Transform& root, Transform& mid, Transform& end, Vector3 target);

private:
    struct Goal {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        float positionWeight = 0, rotationWeight = 0;
    };
    void Solve();
    std::array<Goal, 4> goals_{};
};

} // namespace Engine
