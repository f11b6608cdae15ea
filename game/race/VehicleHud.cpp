/*
 * Passes plain numbers on to needles, text and icons, skipping whatever the dashboard has not been
 * given. The helper finds the dashboard on its own object and the driving model among its parents,
 * then pushes speed, revolutions and gear every frame; fuel and the other icons are left to other
 * callers.
 */
#include "game/race/VehicleHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/race/AnalogPivot.h"
#include "game/race/RacingBody.h"

namespace Game {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& icon, bool on) {
    if (icon) icon->SetActive(on);
}
}

void VehicleHud::ResetAll() {
    SetSpeed(0);
    SetRPM(0);
    SetGear(0);
    // A full tank also puts the fuel icon out, through SetFuel.
    SetFuel(1);
    SetIconSignal(0, false);
    SetIconSignal(1, false);
    SetIconLight(0);
    SetIconBelt(true);
}

void VehicleHud::SetSpeed(float value) {
    if (AnalogSpeedPivot) AnalogSpeedPivot->SetValue(value);
}

void VehicleHud::SetRPM(float value) {
    if (AnalogRpmPivot) AnalogRpmPivot->SetValue(value);
}

void VehicleHud::SetRPMRatio(float value) {
    if (AnalogRpmPivot) AnalogRpmPivot->SetRatio(value);
}

void VehicleHud::SetFuel(float value) {
    if (AnalogFuelPivot) AnalogFuelPivot->SetValue(value);
    // The warning is tied to the needle's value: 0.29 lights it, 0.3 does not.
    SetIconFuel(value < 0.3f);
}

void VehicleHud::SetGear(int32_t value) {
    if (gearText) gearText->SetText(std::to_string(value));
}

void VehicleHud::SetIconSignal(uint8_t id, bool value) {
    if (id < iconSignals.size()) Show(iconSignals[id], value);
}

// At most one light icon is on at a time; an id past the end of the list leaves them all dark.
void VehicleHud::SetIconLight(uint8_t id) {
    for (auto& icon : iconLights) Show(icon, false);
    if (id < iconLights.size()) Show(iconLights[id], true);
}

void VehicleHud::SetIconBelt(bool value) { Show(iconBelt, value); }

void VehicleHud::SetIconFuel(bool value) { Show(iconFuel, value); }

void VehicleHudHelper::Awake() {
    vehicleHud = Engine::Ref<VehicleHud>(GetComponent<VehicleHud>());
    racingBody = Engine::Ref<RacingBody>(GetComponentInParent<RacingBody>(true));
}

void VehicleHudHelper::Update() {
    if (!vehicleHud || !racingBody) return;
    // The needle's figure is scaled: a forward velocity of 5 reads as 100.
    vehicleHud->SetSpeed(racingBody->velocity.z * 20);
    vehicleHud->SetRPMRatio(racingBody->pitchFinal * 0.9f);
    vehicleHud->SetGear(racingBody->curGear);
}

} // namespace Game
