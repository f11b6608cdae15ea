/*
 * Lays tweens and callbacks out on a timeline and drives them from the sequence's own position.
 * Add fixes each item's start and stretches the duration; Render then turns the sequence time into
 * a local time per item and places the child directly, so a child's own delay counter and playing
 * flag play no part.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/Tweener.h"

namespace Engine::Tween {

void Sequence::Add(float start, TweenPtr tween) {
    if (!tween) return;
    tween->parent_ = this;
    tween->playing_ = false;
    // Inside a timeline an endless tween runs its cycle once.
    if (tween->loops_ < 0) tween->loops_ = 1;
    // Taken before the tween is moved into the item. A tween added at 2 with delay 0.5, duration 1
    // and two loops starts at 2.5 and ends at 4.5.
    float end = start + tween->Delay() + tween->Duration(true);
    items_.push_back({start + tween->Delay(), std::move(tween), nullptr, false});
    // Kept without the delay, so a joined tween lines up with where this one's delay begins.
    lastStart_ = start;
    duration_ = std::max(duration_, end);
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    Add(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenPtr& tween) {
    float last = lastStart_;
    Add(atTime < 0 ? 0 : atTime, tween);
    // An insert doesn't move the point that the next Join uses.
    lastStart_ = last;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(std::make_shared<Interval>(seconds));
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (seconds <= 0) return *this;
    for (auto& it : items_) it.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Neither the duration nor lastStart_ changes, so a following Append begins at this same time.
    items_.push_back({duration_, nullptr, std::move(fn), false});
    return *this;
}

void Sequence::Render(float t, int loop) {
    bool forward = t >= lastRendered_;
    if (t < lastRendered_ && lastRendered_ >= 0) {
        // A restarted loop or a backwards pass: callbacks may fire again.
        for (auto& it : items_)
            if (it.callback && it.start > t) it.fired = false;
    }
    lastRendered_ = t;
    auto renderItem = [&](Item& it) {
        if (it.callback) {
            if (!it.fired && t >= it.start && forward) {
                // Marked as fired even when silent, so a Goto past a callback doesn't make it run
                // on the next update.
                it.fired = true;
                if (!silent_) it.callback();
            }
            return;
        }
        auto& tw = *it.tween;
        float local = t - it.start;
        float total = tw.Duration(true);
        if (local < 0) {
            // Only a tween that has already started is put back to its start value; one not yet
            // reached must not write anything.
            if (tw.startedUp_) tw.Place(0);
            tw.completed_ = false;
            return;
        }
        // Start values are read when the item is first reached, so a tween picks up what the
        // earlier items left behind.
        if (!tw.startedUp_) { tw.startedUp_ = true; tw.Startup(); }
        bool wasComplete = tw.completed_;
        tw.Place(std::min(local, total));
        // Completion fires only on the step that crosses the end; going back below it clears the
        // flag and lets it fire again.
        if (local >= total && !wasComplete) {
            tw.completed_ = true;
            if (tw.onComplete_ && !silent_) {
                auto fn = tw.onComplete_;
                fn();
            }
        } else if (local < total) {
            tw.completed_ = false;
        }
    };
    // Later items win when several write the same value, so a forward pass goes in order.
    if (forward)
        for (size_t i = 0; i < items_.size(); ++i) renderItem(items_[i]);
    else
        for (size_t i = items_.size(); i-- > 0;) renderItem(items_[i]);
}

} // namespace Engine::Tween
