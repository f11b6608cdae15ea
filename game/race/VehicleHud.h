/*
 * Declares a dashboard that holds only references to its parts and a separate helper that drives
 * it, so the dashboard itself knows nothing of the car. It sets itself to its starting state on
 * waking and then changes only through its setters.
 */
#pragma once
// One dashboard: speed, revolutions and fuel needles, the gear label and the warning icons.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
}

namespace Game {

class AnalogPivot;
class RacingBody;

class VehicleHud : public Engine::Component {
    ROADVEX_TYPE(VehicleHud)
public:
    Engine::Ref<AnalogPivot> AnalogSpeedPivot;
    Engine::Ref<AnalogPivot> AnalogRpmPivot;
    Engine::Ref<AnalogPivot> AnalogFuelPivot;
    Engine::Ref<Engine::UI::Text> gearText;
    // Indexed by the id given to SetIconSignal, where each entry is switched independently.
    std::vector<Engine::Ref<Engine::GameObject>> iconSignals;
    // Indexed by the id given to SetIconLight, which puts the others out.
    std::vector<Engine::Ref<Engine::GameObject>> iconLights;
    Engine::Ref<Engine::GameObject> iconFuel;
    Engine::Ref<Engine::GameObject> iconBelt;

    void ResetAll();
    void SetSpeed(float value);
    void SetRPM(float value);
    void SetRPMRatio(float value);
    void SetFuel(float value);
    void SetGear(int32_t value);
    void SetIconSignal(uint8_t id, bool value);
    void SetIconLight(uint8_t id);
    void SetIconBelt(bool value);
    void SetIconFuel(bool value);

    void Awake() override { ResetAll(); }
};

// Feeds the dashboard from the car's driving model every frame.
class VehicleHudHelper : public Engine::Component {
    ROADVEX_TYPE(VehicleHudHelper)
public:
    Engine::Ref<VehicleHud> vehicleHud;
    // Looked up once in Awake; while it or the dashboard is absent, Update does nothing.
    Engine::Ref<RacingBody> racingBody;

    void Awake() override;
    void Update() override;
};

} // namespace Game
