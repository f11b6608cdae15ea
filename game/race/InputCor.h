#pragma once
// The pedal adapter: on-screen gas and brake pedals write the shared vertical input.
#include "engine/core/Component.h"

namespace Game {

class InputCor : public Engine::Component {
    ROADVEX_TYPE(InputCor)
public:
    float gas = 0;
    float brake = 0;
    void SetGas(float value);
    void SetBrake(float value);

private:
    void Send();
};

} // namespace Game
