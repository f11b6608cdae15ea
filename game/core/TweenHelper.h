#pragma once
// A sliding panel: plays its tween forward when enabled and back when disabled; with
// `autoReverse` it plays back a while after each forward run, with `autoForward` forward again
// after each back run, so with both it ping-pongs while enabled. The waits are scheduled calls
// on the engine's scaled time.
#include "engine/core/Component.h"
#include "engine/ui/UITweener.h"

namespace Game {

class TweenHelper : public Engine::Component {
    ROADVEX_TYPE(TweenHelper)
public:
    Engine::Ref<Engine::UI::UITweener> uiTweener;
    bool autoForward = false;
    float forwardDelay = 0;
    bool autoReverse = false;
    float reverseDelay = 0;

    void PlayForward();
    void PlayReverse();

    void OnEnable() override { PlayForward(); }
    void OnDisable() override;
};

} // namespace Game
