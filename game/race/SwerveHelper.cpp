/*
 * Turns the first mouse button or touch into gas and steering. Update measures the slide from
 * firstMousePosition and stores the clamped result in MnInput's horizontal value; FixedUpdate
 * reads that value back, smooths it and passes it to the racing body as dir. Letting go cuts the
 * gas, unless it is permanent, and centres the steering through Release.
 */
#include "game/race/SwerveHelper.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/core/MnTime.h"
#include "game/race/MnInput.h"
#include "game/race/RacingBody.h"

namespace Game {

void SwerveHelper::Awake() { racingBody = GetComponentInParent<RacingBody>(true); }

void SwerveHelper::Gas(float value) {
    auto* input = MnInput::ins();
    if (!input) return;
    input->vertical = value;
    if (racingBody) racingBody->gas = value;
}

void SwerveHelper::Update() {
    if (permanentGas) Gas(1);
    Engine::Vector2 pointer = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        if (!permanentGas) Gas(1);
        firstMousePosition = pointer;
    }
    if (Engine::Input::GetMouseButton(0)) {
        lastMousePosition = pointer;
        deltaMousePosition = pointer - firstMousePosition;
        movementVector = deltaMousePosition * swerveSensitivity * screenResolutionMultiplier;
        // With a sensitivity of 0.02 and a multiplier of 1, a slide of 25 pixels steers by 0.5,
        // and 50 or more reach full lock.
        if (auto* input = MnInput::ins()) input->horizontal = std::clamp(movementVector.x, -1.0f, 1.0f);
        // Per frame, not scaled by time: a resting finger lets the steering fade.
        float follow = std::clamp(swerveRegenSensitivity, 0.0f, 1.0f);
        firstMousePosition = firstMousePosition + (lastMousePosition - firstMousePosition) * follow;
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        if (!permanentGas) Gas(0);
        StartCoroutine(Release());
    }
}

Engine::Routine SwerveHelper::Release() {
    // Straight at once; the wait that follows changes nothing more.
    if (MnInput::ins()) {
        MnInput::ins()->horizontal = 0;
        if (racingBody) racingBody->dir = 0;
    }
    co_await Engine::WaitForSeconds(roundUpTime);
}

void SwerveHelper::FixedUpdate() {
    auto* input = MnInput::ins();
    if (!input) return;
    // A fixed step of 0.01 s or longer clamps the factor to 1, so smoothDir then equals the input
    // at once; shorter steps blend.
    smoothDir += (input->horizontal - smoothDir) * std::clamp(MnTime::fixedDeltaTime * 100, 0.0f, 1.0f);
    if (racingBody) racingBody->dir = smoothDir;
}

} // namespace Game
