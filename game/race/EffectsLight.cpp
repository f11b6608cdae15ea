/*
 * Switches the car's light objects by index, with brake and tail lights driven from the gas value
 * on each physics step. Empty or absent slots are skipped.
 */
#include "game/race/EffectsLight.h"

#include "engine/core/GameObject.h"
#include "game/core/MnTime.h"
#include "game/race/PlayerEffects.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"

namespace Game {

namespace {
// Waits `seconds` of game time: a pause holds the wait.
Engine::Routine GameSeconds(float seconds) {
    float left = seconds;
    // The wait ends on the first frame that uses up the time, so it can run over by part of a
    // frame.
    while (left > 0) {
        co_await Engine::NextFrame();
        left -= MnTime::deltaTime;
    }
}
}

void EffectsLight::Awake() {
    racingCar = GetComponentInParent<RacingBody>(true);
    if (!racingCar) {
        // Without a car there is no pedal to follow, so the physics updates stop.
        SetEnabled(false);
        return;
    }
    if (auto* effects = GetComponentInParent<PlayerEffects>(true)) effects->effectsLight = this;
    LightsSpot(!RaceHooks::ins().RoundPresent());
}

void EffectsLight::Show(size_t i, bool on) {
    if (i < lights.size() && lights[i]) lights[i]->SetActive(on);
}

void EffectsLight::LightsBrake(bool on) {
    Show(1, !on);
    Show(2, on);
}

void EffectsLight::FixedUpdate() {
    // Only negative gas counts as braking; at 0 the tail light stays on.
    if (racingCar) LightsBrake(racingCar->gas < 0);
}

Engine::Routine EffectsLight::LightsSpotSignal(bool value) {
    bool on = value;
    LightsSpot(on);
    // Four toggles end on the starting value: true gives on, off, on, off, on, and the last wait
    // then switches it off, about 2 s in all.
    for (int i = 0; i < 4; ++i) {
        co_await GameSeconds(0.4f);
        on = !on;
        LightsSpot(on);
    }
    co_await GameSeconds(0.4f);
    LightsSpot(false);
}

} // namespace Game
