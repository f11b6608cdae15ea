#pragma once
// Street lamps and other light groups: on at night and in the evening, off by day whatever the
// weather.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game {

class LightPoints : public Engine::Component {
    ROADVEX_TYPE(LightPoints)
public:
    Engine::Ref<Engine::GameObject> lightPoints;
    std::vector<Engine::Ref<Engine::GameObject>> otherLightPoints;

    void Start() override;
    void OnDestroy() override;
    void SetLightPoints();

private:
    int day_ = 0, dayToNight_ = 0, night_ = 0;
};

// Shows its own object when emission is on, judged once shortly after start.
class DisableOnDay : public Engine::Component {
    ROADVEX_TYPE(DisableOnDay)
public:
    void Start() override;
    void Enable();
    void Disable();
    bool GetEmissionStatus() const;
};

} // namespace Game
