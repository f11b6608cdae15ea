/*
 * Runs the clock of a tween and turns elapsed time into a loop number and a time within the cycle.
 * Update uses up the delay, moves the position and calls Place, which clamps it, calls Startup if
 * needed and hands over to the subclass's Render. Reaching the end leads to Finish, which runs
 * OnComplete and, with auto-kill, Kill.
 */
#include "engine/tween/TweenBase.h"

#include <cmath>

namespace Engine::Tween {

TweenBase& TweenBase::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

TweenBase& TweenBase::SetTarget(const Object* target) {
    target_ = target;
    // The shared token outlives the object, so TargetAlive can be asked without touching target_.
    targetToken_ = target ? target->Token() : nullptr;
    return *this;
}

float TweenBase::Duration(bool includeLoops) const {
    float c = CycleDuration();
    if (!includeLoops) return c;
    // No position reaches infinity, so an endless tween never gets to Finish.
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return c * static_cast<float>(loops_);
}

float TweenBase::EasedProgress(float t) const {
    float d = CycleDuration();
    // A zero-length cycle counts as fully progressed, so the end value is applied at once.
    float u = d > 0 ? t / d : 1.0f;
    if (!curve_.empty()) return curve_.Evaluate(u);
    return Evaluate(ease_, u);
}

void TweenBase::Place(float position) {
    if (!TargetAlive()) return;
    float cycle = CycleDuration();
    float total = Duration(true);
    if (position < 0) position = 0;
    if (position > total) position = total;
    position_ = position;
    if (position > 0 && !startedUp_) {
        startedUp_ = true;
        Startup();
    }
    // Position 0 on a tween that never started writes nothing, as there is no start value yet.
    if (!startedUp_) return;
    int loop = 0;
    float t = position;
    if (cycle > 0) {
        loop = static_cast<int>(std::floor(position / cycle));
        t = position - static_cast<float>(loop) * cycle;
        // The very end of a cycle belongs to that cycle, not to the start of the next.
        if (loop > 0 && t <= 1e-6f && (loops_ < 0 || loop >= loops_ || position >= total)) {
            // With a cycle of 2 and 3 loops, position 6 gives loop 3 at time 0, which becomes loop
            // 2 at time 2. Without this the last frame would show the start value.
            --loop;
            t = cycle;
        }
    } else {
        t = 0;
        loop = loops_ > 0 ? loops_ - 1 : 0;
    }
    int shown = loop;
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) t = cycle - t;
    // Only Incremental passes the loop number on: going from 0 to 10, loop 2 covers 20 to 30.
    if (loopType_ != LoopType::Incremental) shown = 0;
    Render(cycle > 0 ? t : cycle, shown);
    if (onUpdate_) onUpdate_();
}

void TweenBase::Goto(float position, bool andPlay) {
    completed_ = false;
    delayLeft_ = 0;
    silent_ = true;
    Place(position);
    silent_ = false;
    playing_ = andPlay;
}

void TweenBase::Update(float scaledDelta, float unscaledDelta) {
    if (killed_ || !playing_) return;
    if (!TargetAlive()) { Kill(false); return; }
    float dt = unscaled_ ? unscaledDelta : scaledDelta;
    // A negative value means the delay hasn't been loaded yet, so SetDelay still works after
    // creation, up to the first update.
    if (delayLeft_ < 0) delayLeft_ = delay_;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The overshoot goes into the tween: with 0.01 left and a step of 0.016, it advances
        // 0.006.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float total = Duration(true);
    if (!backwards_) {
        // Even a zero-length step leaves the start, so the first update applies something.
        float next = position_ + dt;
        if (!startedUp_ && next <= 0) next = 0;
        if (!startedUp_) { startedUp_ = true; Startup(); }
        Place(next);
        if (position_ >= total) Finish();
    } else {
        Place(position_ - dt);
        // Running back to the start only pauses; OnComplete and auto-kill belong to the forward
        // end.
        if (position_ <= 0) playing_ = false;
    }
}

void TweenBase::Finish() {
    completed_ = true;
    playing_ = false;
    auto self = shared_from_this();  // the callback may drop the last outside reference
    if (onComplete_) {
        // A copy is called, so the callback may replace onComplete_ while it runs.
        auto fn = onComplete_;
        fn();
    }
    // Sequence members stay alive, since their parent may play them again.
    if (autoKill_ && !parent_) Kill(false);
}

void TweenBase::Restart() {
    completed_ = false;
    killed_ = false;
    delayLeft_ = delay_;
    backwards_ = false;
    // startedUp_ stays set, so the replay uses the start value read the first time.
    Place(0);
    playing_ = true;
}

void TweenBase::Rewind() {
    completed_ = false;
    delayLeft_ = delay_;
    Place(0);
    playing_ = false;
}

void TweenBase::Complete() {
    if (killed_ || loops_ < 0) return;
    if (!startedUp_) { startedUp_ = true; Startup(); }
    Place(Duration(true));
    Finish();
}

void TweenBase::Kill(bool complete) {
    if (killed_) return;
    // An endless tween has no end to jump to, and one already completed must not run OnComplete
    // twice.
    if (complete && loops_ >= 0 && !completed_) {
        if (!startedUp_) { startedUp_ = true; Startup(); }
        Place(Duration(true));
        completed_ = true;
        if (onComplete_) {
            auto fn = onComplete_;
            fn();
        }
    }
    killed_ = true;
    playing_ = false;
    if (onKill_) {
        auto fn = std::move(onKill_);
        onKill_ = nullptr;
        fn();
    }
}

} // namespace Engine::Tween
