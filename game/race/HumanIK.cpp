/*
 * Copies the target lists at setup, then drives the animator's goals from those points in each IK
 * pass. Without an animator GetRefs disables the component and OnAnimatorIK does nothing.
 */
#include "game/race/HumanIK.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/race/HumanIKTargets.h"

namespace Game {

using Engine::AvatarIKGoal;

void HumanIK::GetRefs() {
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (!animator) {
        SetEnabled(false);
        return;
    }
    // With no targets above, the lists already held stay in force.
    if (auto* targets = GetComponentInParent<HumanIKTargets>(true)) {
        handPoints = targets->handPoints;
        footPoints = targets->footPoints;
    }
}

void HumanIK::OnAnimatorIK(int) {
    if (!animator) return;
    Pin(handPoints, AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand, handsReach, handsWarned_);
    Pin(footPoints, AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot, footsReach, feetWarned_);
}

// The caller passes one warned flag per pair, so a short hand list logs once and does not silence
// the feet.
void HumanIK::Pin(const std::vector<Engine::Ref<Engine::Transform>>& points, AvatarIKGoal left, AvatarIKGoal right, float weight,
                  bool& warned) {
    if (points.empty()) return;
    if (points.size() < 2) {
        if (!warned) Engine::Debug::LogWarning("HumanIK: " + gameObject()->name() + " has one target point where it needs two; that pair is left free");
        warned = true;
        return;
    }
    for (auto [goal, point] : {std::pair{left, points[0].Get()}, std::pair{right, points[1].Get()}}) {
        // A null point skips only its own goal; the other one is still set.
        if (!point) continue;
        animator->SetIKPositionWeight(goal, weight);
        animator->SetIKRotationWeight(goal, weight);
        animator->SetIKPosition(goal, point->position());
        animator->SetIKRotation(goal, point->rotation());
    }
}

} // namespace Game
