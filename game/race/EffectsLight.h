#pragma once
// The car frame's own lights: the spot light (on in the garage), the tail and brake lights that
// follow the pedal, and a flashing signal routine the scenes can bind.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
}

namespace Game {

class RacingBody;

class EffectsLight : public Engine::Component {
    ROADVEX_TYPE(EffectsLight)
public:
    std::vector<Engine::Ref<Engine::GameObject>> lights;  // 0 spot, 1 tail, 2 brake
    Engine::Ref<RacingBody> racingCar;

    void LightsSpot(bool on) { Show(0, on); }
    // Brake lights on and tail lights off while braking, the reverse otherwise.
    void LightsBrake(bool on);
    // Sets the spot light, toggles it every 0.4 s of game time four times, then switches it off.
    Engine::Routine LightsSpotSignal(bool value);

    void Awake() override;
    void FixedUpdate() override;

private:
    void Show(size_t i, bool on);
};

} // namespace Game
