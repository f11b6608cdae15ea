#pragma once
// The coins that fly in and the count-up from 0 to 1000 beside them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UITweener.h"

namespace Game {

class CoinsAnimationTweens : public Engine::Component {
    ROADVEX_TYPE(CoinsAnimationTweens)
public:
    Engine::Ref<Engine::UI::TextGraphic> valueLabel;
    std::vector<Engine::Ref<Engine::UI::TweenPosition>> tweens;

    void Play();
    void DisableCoins() { SetCoinsVisible(false); }
    void SetCoinsVisible(bool value);

private:
    Engine::Routine PlayTask();
};

} // namespace Game
