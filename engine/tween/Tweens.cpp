/*
 * Keeps the list of live tweens and advances it from a hook on the frame loop. The factory
 * functions build a tween, set its target and pass it to Register, which installs the hook if
 * needed and adds the tween to the list. Update steps the root tweens and then drops the killed
 * ones and those a sequence has taken over.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine::Tween {

namespace {
std::vector<TweenPtr>& Active() {
    static std::vector<TweenPtr> list;
    return list;
}
// The hook dies with the runtime on Reset; the weak pointer tells us to hook again.
std::weak_ptr<int>& HookToken() {
    static std::weak_ptr<int> token;
    return token;
}

// Moves the end by whole turns until it is at most 180 degrees from the start: from 350 to 10 the
// difference is -340, then 20, so the result is 370.
float Unwrap(float from, float to) {
    float d = to - from;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return from + d;
}
} // namespace

void Tweens::EnsureHooked() {
    if (!HookToken().expired()) return;
    // Tweens made before a reset belong to the old world.
    Active().clear();
    // After this function returns, the hook's capture is the only strong reference, so the token
    // expires exactly when the hook is destroyed.
    auto token = std::make_shared<int>(0);
    HookToken() = token;
    Runtime::AddHook(HookPhase::Render, [token] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }, -1000);
}

void Tweens::Register(const TweenPtr& tween) {
    // Must come before the push, because hooking again clears the list.
    EnsureHooked();
    Active().push_back(tween);
}

SequencePtr Tweens::NewSequence(const Object* target) {
    auto s = std::make_shared<Sequence>();
    s->SetTarget(target);
    s->SetEase(Ease::Linear);
    // Fill the sequence before the next Update: while empty its length is zero, so it would finish
    // and be auto-killed on its first step.
    Register(s);
    return s;
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    // The wait is the interval's length and fn is its OnComplete, so killing it without completing
    // cancels the call. A zero delay still waits for the next Update.
    auto t = std::make_shared<Interval>(delay);
    t->OnComplete(std::move(fn)).SetUpdate(unscaled);
    Register(t);
    return t;
}

std::shared_ptr<Tweener<Vector3>> Tweens::Move(Transform* t, Vector3 to, float duration) {
    // The lambdas hold a raw pointer; passing t as the target as well lets Update end the tween
    // once the transform is gone.
    return To<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration, t);
}

std::shared_ptr<Tweener<Vector3>> Tweens::MoveLocal(Transform* t, Vector3 to, float duration) {
    return To<Vector3>([t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration, t);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return To<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration, t);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Rotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode, bool local) {
    auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
    auto set = [t, local](const Vector3& e) { local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e); };
    if (mode == RotateMode::Fast) {
        // Take the short way round on each axis: the end is picked relative to the start.
        Vector3 start = get();
        Vector3 end(Unwrap(start.x, eulerTo.x), Unwrap(start.y, eulerTo.y), Unwrap(start.z, eulerTo.z));
        auto fixed = std::make_shared<Tweener<Vector3>>(get, set, end, duration);
        fixed->SetTarget(t);
        Register(fixed);
        return fixed;
    }
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
        auto tw = To<Vector3>(get, set, eulerTo, duration, t);
        // eulerTo is an offset here: from 90, adding 360 ends at 450, a full turn.
        tw->SetRelative(true);
        return tw;
    }
    return To<Vector3>(get, set, eulerTo, duration, t);
}

int Tweens::Kill(const Object* target, bool complete) {
    EnsureHooked();
    int n = 0;
    // Callbacks run by Kill may register tweens and reallocate the list, so a copy is walked. A
    // null target matches root tweens made without one.
    auto copy = Active();
    for (auto& t : copy)
        if (t->IsActive() && t->Target() == target && !t->InSequence()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

void Tweens::KillAll(bool complete) {
    auto copy = Active();
    for (auto& t : copy)
        if (!t->InSequence()) t->Kill(complete);
    // Also removes tweens that callbacks registered during the loop.
    Active().clear();
}

bool Tweens::IsTweening(const Object* target) {
    for (auto& t : Active())
        if (t->IsActive() && !t->InSequence() && t->Target() == target) return true;
    return false;
}

int Tweens::PlayingCount() {
    int n = 0;
    for (auto& t : Active()) n += (t->IsPlaying() && !t->InSequence()) ? 1 : 0;
    return n;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    auto& list = Active();
    size_t n = list.size();
    // Tweens added by callbacks wait for the next frame, as n is fixed beforehand; the size check
    // covers a callback that empties the list through KillAll.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        TweenPtr t = list[i];
        if (t->InSequence() || !t->IsActive()) continue;
        t->Update(scaledDelta, unscaledDelta);
    }
    std::erase_if(list, [](const TweenPtr& t) { return t->InSequence() || !t->IsActive(); });
}

} // namespace Engine::Tween
