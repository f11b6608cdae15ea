#pragma once
// A bar filled to `maxFill` x value; the speed gauge and the nitro bar use it.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class FillMeter : public Engine::Component {
    ROADVEX_TYPE(FillMeter)
public:
    Engine::Ref<Engine::UI::Image> fill;
    Engine::Ref<Engine::UI::TextGraphic> label;
    float maxFill = 1;
    void Fill(float value) {
        if (fill) fill->fillAmount = maxFill * value;
    }
};

} // namespace Game
