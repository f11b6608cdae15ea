/*
 * Subtracts the calibrated zero from the accelerometer, smooths the difference and limits the
 * scaled result to curAc. Calibration runs at start and after each scene load, if auto-calibration
 * is on.
 */
#include "game/race/Gyro.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/core/MnTime.h"

namespace Game {

void Gyro::ResetAxes(bool forceCalib) {
    if (!forceCalib && !autoCalibrate) return;
    zeroAc = Engine::Input::acceleration();
    // Old smoothing was relative to the old zero, so it is dropped.
    smtAc = {0, 0, 0};
}

void Gyro::Start() {
    ResetAxes(false);
    sceneLoadedId_ = Engine::SceneManager::sceneLoaded.AddListener(this, [this](Engine::Scene&, Engine::LoadSceneMode) { ResetAxes(false); });
}

void Gyro::OnDestroy() {
    if (sceneLoadedId_) Engine::SceneManager::sceneLoaded.RemoveListener(sceneLoadedId_);
}

void Gyro::FixedUpdate() {
    // Game time: 0 while paused, so the output stands still.
    float t = std::clamp(MnTime::deltaTime * lerpSpeed, 0.0f, 1.0f);
    smtAc = smtAc + ((Engine::Input::acceleration() - zeroAc) - smtAc) * t;
    Engine::Vector3 v = smtAc * sens;
    // With sens 2 a tilt of 0.7 becomes 1.4 and is limited to 1.
    curAc = {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f), std::clamp(v.z, -1.0f, 1.0f)};
}

} // namespace Game
