#pragma once
// The one shared input state of a race scene. Whatever control scheme is in force writes here
// and the player car's input feeder reads it once per physics step. No dead zones on this path.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "utilities/core/Singleton.h"

namespace Game {

class Gyro;

enum class InputType { hardware = 0, gyro = 1, other = 2 };

class MnInput : public Utilities::Singleton<MnInput> {
    ROADVEX_TYPE(MnInput)
public:
    float horizontal = 0;  // steering, -1 left .. 1 right
    float vertical = 0;    // gas 0..1, -1 while braking through the axis
    float jump = 0;        // brake, > 0 brakes
    std::array<float, 4> fires{};  // 3 is nitro; 1 and 2 carry "Fire1" and "Fire2"
    InputType inputType = InputType::hardware;
    Engine::Ref<Gyro> gyro;

    // The player's control setting: "Hardware", "Gyro", anything else is on-screen.
    static InputType InputTypeOf(std::string_view control);

    void SetHorizontal(float value) { horizontal = value; }
    void SetVertical(float value) { vertical = value; }
    void SetJump(float value) { jump = value; }
    void SetFire(uint8_t index, float value);
    void AddHorizontal(float value) { horizontal += value; }
    void AddVertical(float value) { vertical += value; }
    void AddJump(float value) { jump += value; }
    void AddFire(uint8_t index, float value);
    void Reset();

    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void FixedUpdate() override;
};

} // namespace Game
