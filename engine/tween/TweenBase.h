#pragma once
// What tweens and sequences share: delay, loops, easing, callbacks, direction and the clock.
// Positions are computed from the elapsed time, so a tween can be snapped anywhere.
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Engine::Tween {

enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;

class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    virtual ~TweenBase() = default;

    TweenBase& SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; return *this; }
    // -1 loops forever (a tween inside a sequence runs its loops once per sequence pass).
    TweenBase& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenBase& SetEase(Ease ease) { ease_ = ease; curve_ = {}; return *this; }
    TweenBase& SetEase(AnimationCurve curve) { curve_ = std::move(curve); return *this; }
    // Unscaled time ignores Time::timeScale.
    TweenBase& SetUpdate(bool unscaled) { unscaled_ = unscaled; return *this; }
    TweenBase& SetTarget(const Object* target);
    TweenBase& SetRelative(bool relative = true) { relative_ = relative; return *this; }
    TweenBase& SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
    TweenBase& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    TweenBase& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
    TweenBase& OnKill(std::function<void()> fn) { onKill_ = std::move(fn); return *this; }

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void PlayForward() { backwards_ = false; playing_ = true; }
    void PlayBackwards() { backwards_ = true; playing_ = true; }
    // Back to the start (delay included) and playing forward again.
    void Restart();
    // Back to the start, paused.
    void Rewind();
    // Jumps to the end (the last loop's end), runs OnComplete and, with auto-kill, dies.
    void Complete();
    // Ends the tween; with `complete` it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    // Places the tween at `position` seconds (delay excluded) without callbacks.
    void Goto(float position, bool andPlay = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return completed_; }
    bool IsBackwards() const { return backwards_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    // One cycle; with loops the whole run (infinite with -1).
    virtual float CycleDuration() const = 0;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return position_; }
    const Object* Target() const { return target_; }
    bool TargetAlive() const { return !targetToken_ || targetToken_->target; }
    bool IsUnscaled() const { return unscaled_; }
    bool InSequence() const { return parent_ != nullptr; }

    // Advances by the frame's step; called by the tween manager (or the owning sequence).
    void Update(float scaledDelta, float unscaledDelta);

protected:
    friend class Sequence;
    // Called when the tween first leaves its start: read start values here.
    virtual void Startup() {}
    // Applies the state at `t` seconds into one cycle (0..CycleDuration), for loop `loop`.
    virtual void Render(float t, int loop) = 0;
    float EasedProgress(float t) const;
    bool relative_ = false;
    bool startedUp_ = false;
    bool silent_ = false;  // set while Goto places the tween: no callbacks

private:
    void Place(float position);
    void Finish();
    float delay_ = 0, delayLeft_ = -1;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    AnimationCurve curve_;
    bool unscaled_ = false, autoKill_ = true;
    bool playing_ = true, backwards_ = false, killed_ = false, completed_ = false;
    float position_ = 0;
    const Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetToken_;
    std::function<void()> onComplete_, onUpdate_, onKill_;
    Sequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<TweenBase>;

} // namespace Engine::Tween
