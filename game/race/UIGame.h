#pragma once
// The race's gauge panel: a speed meter filled by the car's forward speed with a badge on each
// rise past 100, and a one-shot nitro meter.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "utilities/core/Singleton.h"

namespace Game {

class FillMeter;

class UIGame : public Utilities::Singleton<UIGame> {
    ROADVEX_TYPE(UIGame)
public:
    Engine::Ref<FillMeter> speed;
    Engine::Ref<FillMeter> nosMeter;
    Engine::Ref<Engine::GameObject> speed100;
    float spd = 0;
    bool spdShown = true;
    bool isNos = false;
    float nosCash = 1;

    void Update() override;
    // One frame of the speed gauge for a forward speed `v` and the car's top speed.
    void SpeedGauge(float v, float maxSpeed);
    void ActivateNOS();
    void Horn() {}

private:
    Engine::Routine Drain();
};

} // namespace Game
