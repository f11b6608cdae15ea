/*
 * Checks that an IK component pulls a seated figure's hands and feet onto goal transforms without
 * stretching the limbs. The fixture builds the skeleton by hand and registers its bones with the
 * animator; a test then places goals, stores them in the targets component, adds the IK component
 * and runs frames. The world positions left on the bones are compared with the pose noted
 * beforehand. Goals hang under the same body as the figure. The last test leaves IK aside and
 * samples an animation clip through a layered animator.
 */
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/race/HumanIK.h"
#include "game/race/HumanIKTargets.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// A seated figure under a car body: every limb is two 0.3-unit bones bent 30 degrees at the
// middle joint, so the animated pose has a bend plane of its own.
class DriverIKTest : public RoadvexTest::EngineTest {
protected:
    Transform* body = nullptr;
    Transform* figure = nullptr;
    Animator* animator = nullptr;
    HumanIKTargets* targets = nullptr;
    Transform* leftGoal = nullptr;
    Transform* rightGoal = nullptr;

    // Two tests call this again by hand to get a fresh skeleton, so it has to reassign every
    // fixture pointer. Poses, goals and IK components taken from the previous figure must not be
    // used after such a call.
    void SetUp() override {
        EngineTest::SetUp();
        body = GameObject::Create("Body")->transform();
        targets = body->gameObject()->AddComponent<HumanIKTargets>();
        leftGoal = GameObject::Create("LeftGrip", body)->transform();
        rightGoal = GameObject::Create("RightGrip", body)->transform();
        figure = GameObject::Create("Driver", body)->transform();
        animator = figure->gameObject()->AddComponent<Animator>();
        // Position and angles are local to the parent, so a joint's world rotation is the sum of
        // the bends above it.
        auto bone = [](const char* name, Transform* parent, Vector3 pos, Vector3 euler = {}) {
            auto* t = GameObject::Create(name, parent)->transform();
            t->SetLocalPosition(pos);
            t->SetLocalEulerAngles(euler);
            return t;
        };
        auto* hips = bone("Hips", figure, {0, 0.5f, 0});
        animator->bones[size_t(HumanBodyBones::Hips)] = hips;
        // The upper bone is turned -60 degrees and the lower one +30 against it, which leaves -30
        // in the hips' frame. With two 0.3 bones the end joint lies 2 * 0.3 * cos(15), about 0.58,
        // from the root joint, just short of the full reach of 0.6.
        auto limb = [&](HumanBodyBones upper, float x, float y, const char* name) {
            auto* u = bone(name, hips, {x, y, 0}, {-60, 0, 0});
            auto* l = bone("Lower", u, {0, -0.3f, 0}, {30, 0, 0});
            auto* e = bone("End", l, {0, -0.3f, 0});
            // The three joints go into consecutive slots, so the enum has to list upper, lower and
            // end bone of a limb directly after each other. Reordering it would make
            // GetBoneTransform return the wrong joints here.
            animator->bones[size_t(upper)] = u;
            animator->bones[size_t(upper) + 1] = l;
            animator->bones[size_t(upper) + 2] = e;
        };
        limb(HumanBodyBones::LeftUpperArm, -0.2f, 0.5f, "LeftArm");
        limb(HumanBodyBones::RightUpperArm, 0.2f, 0.5f, "RightArm");
        limb(HumanBodyBones::LeftUpperLeg, -0.1f, 0, "LeftLeg");
        limb(HumanBodyBones::RightUpperLeg, 0.1f, 0, "RightLeg");
    }
    Transform* Hand(bool left) const { return animator->GetBoneTransform(left ? HumanBodyBones::LeftHand : HumanBodyBones::RightHand); }
};

TEST_F(DriverIKTest, HandsReachTheirWeightOfTheWayInPositionAndRotation) {
    Vector3 animatedPos = Hand(true)->position();
    Quaternion animatedRot = Hand(true)->rotation();
    // In reach of the shoulder, turned 40 degrees.
    leftGoal->SetPosition(animatedPos + Vector3(0.05f, 0.1f, 0.08f));
    leftGoal->SetRotation(Quaternion::Euler(0, 40, 0) * animatedRot);
    // The right goal copies the right hand's own pose, so the second entry of the list asks for no
    // movement and only the left arm is put to the test.
    rightGoal->SetPosition(Hand(false)->position());
    rightGoal->SetRotation(Hand(false)->rotation());
    targets->handPoints = {leftGoal, rightGoal};
    // The IK component comes last, when the animator, its bones and the hand points are already in
    // place.
    auto* ik = figure->gameObject()->AddComponent<HumanIK>();
    for (float w : {0.0f, 0.85f, 1.0f}) {
        ik->handsReach = w;
        Frames(1);
        // Position and rotation follow the same weight. At 0.85 the hand covers (0.0425, 0.085,
        // 0.068) of the offset and turns 34 of the 40 degrees; at 0 it stays in the animated pose.
        Vector3 wanted = Vector3::Lerp(animatedPos, leftGoal->position(), w);
        EXPECT_NEAR((Hand(true)->position() - wanted).magnitude(), 0, 1e-3) << w;
        float turned = Quaternion::Angle(animatedRot, Hand(true)->rotation());
        EXPECT_NEAR(turned, 40 * w, 0.2) << w;
        // The arm keeps its length.
        Transform* upper = animator->GetBoneTransform(HumanBodyBones::LeftUpperArm);
        Transform* lower = animator->GetBoneTransform(HumanBodyBones::LeftLowerArm);
        EXPECT_NEAR((lower->position() - upper->position()).magnitude(), 0.3f, 1e-4);
        EXPECT_NEAR((Hand(true)->position() - lower->position()).magnitude(), 0.3f, 1e-4);
        // Back to the animated pose for the next row (no clip drives the bones here).
        GameObject::DestroyImmediate(ik->gameObject());
        SetUp();
        animatedPos = Hand(true)->position();
        animatedRot = Hand(true)->rotation();
        leftGoal->SetPosition(animatedPos + Vector3(0.05f, 0.1f, 0.08f));
        leftGoal->SetRotation(Quaternion::Euler(0, 40, 0) * animatedRot);
        rightGoal->SetPosition(Hand(false)->position());
        rightGoal->SetRotation(Hand(false)->rotation());
        targets->handPoints = {leftGoal, rightGoal};
        ik = figure->gameObject()->AddComponent<HumanIK>();
    }
}

TEST_F(DriverIKTest, AGoalOutOfReachGetsAStraightArmPointingAtIt) {
    Transform* shoulder = animator->GetBoneTransform(HumanBodyBones::LeftUpperArm);
    // Two units ahead of the shoulder is far beyond the 0.6 the arm can span, so the solver has to
    // stop at full stretch.
    leftGoal->SetPosition(shoulder->position() + Vector3(0, 0, 2));
    rightGoal->SetPosition(Hand(false)->position());
    targets->handPoints = {leftGoal, rightGoal};
    auto* ik = figure->gameObject()->AddComponent<HumanIK>();
    ik->handsReach = 1;
    Frames(1);
    // Both bones in line towards the goal give 0.3 + 0.3 = 0.6 along z. The goal's distance of 2
    // sets the direction but not the length.
    Vector3 expected = shoulder->position() + Vector3(0, 0, 0.6f);
    EXPECT_NEAR((Hand(true)->position() - expected).magnitude(), 0, 1e-3);
}

TEST_F(DriverIKTest, FeetFollowMovingPoints) {
    auto* left = GameObject::Create("Clutch", body)->transform();
    auto* right = GameObject::Create("Gas", body)->transform();
    Transform* foot = animator->GetBoneTransform(HumanBodyBones::RightFoot);
    // The left point lies on the left foot itself, so only the right leg has to move.
    left->SetPosition(animator->GetBoneTransform(HumanBodyBones::LeftFoot)->position());
    right->SetPosition(foot->position() + Vector3(0, 0.05f, 0));  // a pedal nearer the seat
    targets->footPoints = {left, right};
    auto* ik = figure->gameObject()->AddComponent<HumanIK>();
    ik->footsReach = 1;
    Frames(1);
    EXPECT_NEAR((foot->position() - right->position()).magnitude(), 0, 1e-3);
    // The point moves after the component has already solved once. A target position cached at
    // start would leave the foot 0.03 behind, thirty times the tolerance.
    right->SetPosition(right->position() + Vector3(0, 0.03f, 0));
    Frames(1);
    EXPECT_NEAR((foot->position() - right->position()).magnitude(), 0, 1e-3);
}

TEST_F(DriverIKTest, NoTargetsOrAOnePointListLeaveTheAnimatedPose) {
    for (bool onePoint : {false, true}) {
        SetUp();
        Vector3 before = Hand(true)->position();
        if (onePoint) {
            // The lone goal sits 0.1 above the hand, so a pull of even a hundredth of the way
            // would exceed the 1e-5 tolerance.
            leftGoal->SetPosition(before + Vector3(0, 0.1f, 0));
            targets->handPoints = {leftGoal};
        } else {
            // Removed before the IK component is added, so that it never finds any targets. The
            // pointer is stale from here until the next SetUp.
            GameObject::DestroyImmediate(targets);
        }
        figure->gameObject()->AddComponent<HumanIK>();
        Frames(3);
        EXPECT_NEAR((Hand(true)->position() - before).magnitude(), 0, 1e-5) << onePoint;
    }
}

TEST_F(DriverIKTest, AFigureWithoutAnAnimatorSwitchesItsIKOff) {
    auto* ik = GameObject::Create("Statue", body)->AddComponent<HumanIK>();
    // No frame has run yet, so the component must switch itself off while it is being added.
    EXPECT_FALSE(ik->enabled());
}

// A plain TEST without the fixture, which is why it resets the runtime itself at both ends.
TEST(AnimatorClips, PlaySamplesTheStateAtItsTime) {
    Runtime::Reset();
    auto* go = GameObject::Create("Cockpit");
    auto* stalk = GameObject::Create("Stalk", go->transform())->transform();
    auto* animator = go->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    clip->loop = false;
    clip->tracks.push_back({"Stalk"});
    // The curve runs from 0 at time 0 to 20 at time 1. Play starts at the end of this one-second
    // clip, and with looping off the stalk stays at 20 degrees while the run moves time on.
    clip->tracks[0].rotX = Tween::AnimationCurve::Linear(0, 0, 1, 20);
    int layer = 0;
    // The variable keeps the index of the layer added last, which is the layer 2 queried below.
    for (const char* name : {"Base", "Lights", "Wipers"}) layer = animator->AddLayer(name);
    animator->AddState(layer, "Wiper", clip);
    animator->Play("Wiper", layer, 1);
    Runtime::Run(1);
    EXPECT_NEAR(stalk->localEulerAngles().x, 20, 1e-3);
    EXPECT_EQ(animator->CurrentState(2), "Wiper");
    animator->Play("Nothing", 2, 0);  // logged, ignored
    EXPECT_EQ(animator->CurrentState(2), "Wiper");
    Runtime::Reset();
}

} // namespace
