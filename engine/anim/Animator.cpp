/*
 * Plays animation clips on a transform hierarchy and then bends arms and legs towards IK goals.
 * Enabled animators sit in one live list, and a runtime hook calls Evaluate on them in the
 * animation phase. Evaluate advances each layer and samples its clip, lets the AnimatorIK
 * components set goals, and ends with Solve. The order matters, because the goals are blended from
 * the pose the clips have just written.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

std::vector<Animator*>& Live() {
    static std::vector<Animator*> list;
    return list;
}

void EnsureHooked() {
    // Holds the generation last hooked. The start value is the largest possible number, so the
    // first call gets through; a new generation empties the list and adds the hook again.
    static unsigned long long hooked = ~0ull;
    if (hooked == Runtime::Generation()) return;
    hooked = Runtime::Generation();
    Live().clear();
    Runtime::AddHook(HookPhase::Animation, [] {
        float dt = Time::deltaTime();
        // A goal callback may disable an animator; walk a copy.
        std::vector<Animator*> now = Live();
        // The copy may name an animator that has since left the list, so each pointer is looked up
        // before it is used. One enabled during the walk waits for the next pass.
        for (Animator* a : now)
            if (std::find(Live().begin(), Live().end(), a) != Live().end()) a->Evaluate(dt);
    });
}

struct Limb {
    AvatarIKGoal goal;
    HumanBodyBones root, mid, end;
};
// isHuman checks these bones and Solve walks them, so a limb added here becomes required for IK.
constexpr Limb kLimbs[] = {
    {AvatarIKGoal::LeftFoot, HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot},
    {AvatarIKGoal::RightFoot, HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot},
    {AvatarIKGoal::LeftHand, HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand},
    {AvatarIKGoal::RightHand, HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand},
};

} // namespace

void Animator::OnEnable() {
    // Has to come before the push, since it may clear the list.
    EnsureHooked();
    Live().push_back(this);
}

void Animator::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

int Animator::AddLayer(const std::string& name) {
    // A current state of -1 means the layer plays nothing until Play picks a state.
    layers.push_back({name, {}, -1, 0});
    return int(layers.size()) - 1;
}

bool Animator::AddState(int layer, const std::string& name, AnimationClipPtr clip) {
    if (layer < 0 || layer >= int(layers.size())) return false;
    layers[size_t(layer)].states.push_back({name, std::move(clip), 1});
    return true;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    bool found = false;
    for (int l = 0; l < int(layers.size()); ++l) {
        // A negative layer searches every layer. If a layer holds the name twice, the later state
        // wins.
        if (layer >= 0 && l != layer) continue;
        AnimatorLayer& L = layers[size_t(l)];
        for (int s = 0; s < int(L.states.size()); ++s) {
            if (L.states[size_t(s)].name != state) continue;
            L.current = s;
            // With kKeepTime the new state goes on from the same fraction: leaving one clip at 0.6
            // enters the next at 0.6.
            if (normalizedTime != kKeepTime) L.normalizedTime = normalizedTime;
            found = true;
        }
    }
    if (!found) Debug::LogWarning("Animator: no state \"" + state + "\" on layer " + std::to_string(layer) + " of " + gameObject()->name());
}

std::string Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= int(layers.size())) return {};
    const AnimatorLayer& L = layers[size_t(layer)];
    return L.current < 0 ? std::string() : L.states[size_t(L.current)].name;
}

float Animator::NormalizedTime(int layer) const {
    return layer < 0 || layer >= int(layers.size()) ? 0.0f : layers[size_t(layer)].normalizedTime;
}

// True only when all twelve bones of the four limbs are set; otherwise Evaluate skips IK.
bool Animator::isHuman() const {
    for (const Limb& limb : kLimbs)
        if (!bones[size_t(limb.root)] || !bones[size_t(limb.mid)] || !bones[size_t(limb.end)]) return false;
    return true;
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    return bone == HumanBodyBones::Count ? nullptr : bones[size_t(bone)].Get();
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) { goals_[size_t(goal)].position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { goals_[size_t(goal)].rotation = rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { goals_[size_t(goal)].positionWeight = Mathf::Clamp01(weight); }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { goals_[size_t(goal)].rotationWeight = Mathf::Clamp01(weight); }

void Animator::Evaluate(float dt) {
    for (AnimatorLayer& L : layers) {
        if (L.current < 0) continue;
        const AnimatorState& st = L.states[size_t(L.current)];
        if (!st.clip) continue;
        // The lower bound avoids dividing by zero for a clip without length.
        float length = std::max(st.clip->length, 1e-4f);
        // Time is kept as a fraction of the clip: at normal speed, 0.02 seconds of a 0.5 second
        // clip adds 0.04. The stored value is not wrapped, so it also counts loops; 2.3 is sampled
        // at 0.3.
        L.normalizedTime += dt * speed * st.speed / length;
        float t = L.normalizedTime;
        t = st.clip->loop ? t - std::floor(t) : Mathf::Clamp01(t);
        // Layers are not blended: where two move the same axis of a child, the later one
        // overwrites the earlier.
        st.clip->SampleInto(*transform(), t * length);
    }
    if (!isHuman()) return;
    // Goals are set anew by each pass; nothing set means the animated pose stands.
    for (Goal& g : goals_) g.positionWeight = g.rotationWeight = 0;
    // Gathered first so that no callback runs while the component list is being walked.
    std::vector<AnimatorIK*> receivers;
    for (const auto& c : gameObject()->components())
        if (auto* r = dynamic_cast<AnimatorIK*>(c.get()); r && c->enabled()) receivers.push_back(r);
    // Runs at least once, so goals also work on an animator without layers. Weights set for one
    // layer last into the next, and a single solve follows.
    for (int l = 0; l < std::max<int>(1, int(layers.size())); ++l)
        for (AnimatorIK* r : receivers) r->OnAnimatorIK(l);
    Solve();
}

void Animator::Solve() {
    for (const Limb& limb : kLimbs) {
        const Goal& g = goals_[size_t(limb.goal)];
        // Used without a null check, relying on the isHuman test in Evaluate.
        Transform* end = bones[size_t(limb.end)].Get();
        // Both blends start from the animated pose, before the solve turns the limb.
        Quaternion animatedRotation = end->rotation();
        if (g.positionWeight > 0) {
            Vector3 animated = end->position();
            SolveTwoBone(*bones[size_t(limb.root)], *bones[size_t(limb.mid)], *end, Vector3::Lerp(animated, g.position, g.positionWeight));
        }
        if (g.rotationWeight > 0) end->SetRotation(Quaternion::Slerp(animatedRotation, g.rotation, g.rotationWeight));
    }
}

// Places the middle joint by the law of cosines, then turns root and mid to match. If a bone or
// the distance to the target is almost zero there is no usable direction, and the pose stays as it
// is.
void Animator::SolveTwoBone(Transform& root, Transform& mid, Transform& end, Vector3 target) {
    Vector3 a = root.position(), b = mid.position(), c = end.position();
    float l1 = (b - a).magnitude(), l2 = (c - b).magnitude();
    Vector3 toTarget = target - a;
    float d = toTarget.magnitude();
    if (l1 < 1e-6f || l2 < 1e-6f || d < 1e-6f) return;
    Vector3 dir = toTarget / d;
    // Bend the way the animated pose bends: the mid joint's offset off the root-end line.
    Vector3 bend = (b - a) - dir * Vector3::Dot(b - a, dir);
    // The middle joint lies on the line to the target, so the side to bend to comes from the
    // limb's own plane, or from a fixed axis if the limb is straight. The second axis serves when
    // the line runs along the first.
    if (bend.sqrMagnitude() < 1e-10f) {
        Vector3 n = Vector3::Cross(c - a, b - a);
        bend = n.sqrMagnitude() > 1e-10f ? Vector3::Cross(n, dir) : Vector3::Cross(dir, Vector3(1, 0, 0));
        if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::Cross(dir, Vector3(0, 1, 0));
    }
    bend = bend.normalized();
    // A target out of reach leaves the limb stretched straight towards it.
    float reach = std::min(d, l1 + l2);
    // With both bones 1 long and the target 1 away, this is 0.5, a 60 degree angle at the root.
    // The clamp covers targets too close to reach: lengths 2 and 1 at distance 0.5 give 1.625.
    float cosA = Mathf::Clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0f, 1.0f);
    float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
    Vector3 midWanted = a + dir * (l1 * cosA) + bend * (l1 * sinA);
    root.SetRotation(Quaternion::FromToRotation(b - a, midWanted - a) * root.rotation());
    // Read again because turning the root has moved the joints below it.
    Vector3 midNow = mid.position();
    Vector3 endWanted = a + dir * reach;
    mid.SetRotation(Quaternion::FromToRotation(end.position() - midNow, endWanted - midNow) * mid.rotation());
}

} // namespace Engine
