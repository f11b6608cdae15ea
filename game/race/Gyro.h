#pragma once
// The tilt reader: the accelerometer relative to a calibrated zero, smoothed on game time.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class Gyro : public Engine::Component {
    ROADVEX_TYPE(Gyro)
public:
    bool autoCalibrate = false;
    float sens = 1;
    float lerpSpeed = 10;
    Engine::Vector3 curAc;   // output, each axis in [-1, 1]; x steers
    Engine::Vector3 zeroAc;  // the reading taken as neutral
    Engine::Vector3 smtAc;   // smoothed reading relative to the zero

    // Takes the present reading as the zero when forced or when auto-calibrating.
    void ResetAxes(bool forceCalib);

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override { curAc = {0, 0, 0}; }
    void OnDestroy() override;

private:
    int sceneLoadedId_ = 0;
};

} // namespace Game
