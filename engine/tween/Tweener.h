#pragma once
// A tween of one value between its value at the start and an end value, through a getter and a
// setter. Works for any type with + - and * float (float, vectors, colours).
#include <functional>
#include <memory>

#include "engine/tween/TweenBase.h"

namespace Engine::Tween {

template <class T>
class Tweener : public TweenBase {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    Tweener(Getter get, Setter set, T end, float duration)
        : get_(std::move(get)), set_(std::move(set)), end_(end), duration_(duration > 0 ? duration : 0) {}

    float CycleDuration() const override { return duration_; }
    // Sets the start value instead of reading it when the tween begins.
    Tweener& From(T start) { from_ = start; hasFrom_ = true; return *this; }
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return endAbs_; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : get_();
        endAbs_ = relative_ ? start_ + end_ : end_;
    }
    void Render(float t, int loop) override {
        float e = EasedProgress(t);
        T change = endAbs_ - start_;
        T base = start_ + change * static_cast<float>(loop);
        set_(base + change * e);
    }

private:
    Getter get_;
    Setter set_;
    T end_{}, start_{}, endAbs_{}, from_{};
    bool hasFrom_ = false;
    float duration_;
};

// An empty stretch of time (sequence intervals, delayed calls).
class Interval : public TweenBase {
public:
    explicit Interval(float duration) : duration_(duration > 0 ? duration : 0) {}
    float CycleDuration() const override { return duration_; }
protected:
    void Render(float, int) override {}
private:
    float duration_;
};

} // namespace Engine::Tween
