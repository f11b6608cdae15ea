#pragma once
// Pins a humanoid figure's hands and feet to the points of the nearest HumanIKTargets above it,
// read anew on every pass so the hands follow a turning wheel.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Game {

class HumanIK : public Engine::Component, public Engine::AnimatorIK {
    ROADVEX_TYPE(HumanIK)
public:
    Engine::Ref<Engine::Animator> animator;
    float handsReach = 0.85f;
    float footsReach = 0.85f;
    std::vector<Engine::Ref<Engine::Transform>> handPoints;
    std::vector<Engine::Ref<Engine::Transform>> footPoints;

    void GetRefs();
    void OnAnimatorIK(int layerIndex) override;

    void Awake() override { GetRefs(); }
    void Start() override { GetRefs(); }

private:
    // Left goal, right goal, weight; a list of one point is skipped (logged once).
    void Pin(const std::vector<Engine::Ref<Engine::Transform>>& points, Engine::AvatarIKGoal left, Engine::AvatarIKGoal right,
             float weight, bool& warned);
    bool handsWarned_ = false, feetWarned_ = false;
};

} // namespace Game
