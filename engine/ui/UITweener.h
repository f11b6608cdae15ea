#pragma once
// Tweener components placed on widgets: play forward, play reverse, reset to the start and snap
// to any point. Each samples a factor 0..1 between `from` and `to`.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace Engine::UI {

class UITweener : public Component {
    ROADVEX_TYPE(UITweener)
public:
    enum class Style { Once, Loop, PingPong };
    Style style = Style::Once;
    Tween::Ease ease = Tween::Ease::Linear;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    Event<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, without playing.
    void ResetToBeginning();
    // Applies the value at `factor` (0 = from, 1 = to) at once.
    void Sample(float factor, bool finished = false);
    float factor() const { return factor_; }
    bool isPlaying() const { return playing_; }

    void Update() override;

protected:
    virtual void OnUpdate(float eased) = 0;

private:
    float factor_ = 0, delayLeft_ = 0;
    int direction_ = 1;
    bool playing_ = false;
};

class TweenAlpha : public UITweener {
    ROADVEX_TYPE(TweenAlpha)
public:
    float from = 1, to = 1;
protected:
    void OnUpdate(float e) override;
};

class TweenPosition : public UITweener {
    ROADVEX_TYPE(TweenPosition)
public:
    Vector3 from{0, 0, 0}, to{0, 0, 0};
protected:
    void OnUpdate(float e) override;
};

class TweenScale : public UITweener {
    ROADVEX_TYPE(TweenScale)
public:
    Vector3 from{1, 1, 1}, to{1, 1, 1};
protected:
    void OnUpdate(float e) override;
};

class TweenColor : public UITweener {
    ROADVEX_TYPE(TweenColor)
public:
    Color from = Color::white(), to = Color::white();
protected:
    void OnUpdate(float e) override;
};

} // namespace Engine::UI
