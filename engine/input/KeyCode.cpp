/*
 * Converts between KeyCode values and their names through one table indexed by the enum's value.
 * The table is sized by KeyCode::Count, so a new key needs its name at the matching position, or
 * the names after it shift.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Engine {

namespace {
// In the order of the enum, so a key's name is found by its value.
constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Mouse0", "Mouse1", "Mouse2",
    "JoystickButton0", "JoystickButton1", "JoystickButton2", "JoystickButton3", "JoystickButton4",
    "JoystickButton5", "JoystickButton6", "JoystickButton7", "JoystickButton8", "JoystickButton9",
    "JoystickButton10", "JoystickButton11", "JoystickButton12", "JoystickButton13", "JoystickButton14",
};
} // namespace

// Compares exactly, case included: "escape" gives None. The search starts at 1 because index 0 is
// None, which is also the answer for no match.
KeyCode KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    // Count and values outside the enum give "None" instead of reading past the table.
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : std::string_view("None");
}

} // namespace Engine
