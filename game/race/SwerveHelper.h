#pragma once
// One-finger control: touching gives gas, sliding sideways steers in proportion to the slide,
// and the steering fades while the finger rests because the reference point follows the finger.
// It writes both the shared input state and the driving model.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace Game {

class RacingBody;

class SwerveHelper : public Engine::Component {
    ROADVEX_TYPE(SwerveHelper)
public:
    Engine::Ref<RacingBody> racingBody;
    bool permanentGas = false;
    float swerveSensitivity = 0.02f;
    float swerveRegenSensitivity = 0;
    float roundUpTime = 0.2f;
    float smoothDir = 0;
    Engine::Vector2 firstMousePosition;
    Engine::Vector2 lastMousePosition;
    Engine::Vector2 deltaMousePosition;
    Engine::Vector2 movementVector;
    float screenResolutionMultiplier = 1;

    void SetGoStraigthActive(bool) {}
    void SetRoundUp(bool) {}

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Gas(float value);
    Engine::Routine Release();
};

} // namespace Game
