/*
 * Stores the chosen control type or layout in the wallet's save, then applies the whole set again
 * through SetupAll. SetupAll reads only the save, so it can also be called alone to bring the
 * input manager and the widgets in line with it.
 */
#include "game/frontend/SettingsMenu.h"

#include "engine/core/Messenger.h"
#include "game/core/MnPlayer.h"
#include "game/race/MnInput.h"

namespace Game {

void SettingsMenu::SetControlType(const std::string& var) {
    if (auto* wallet = MnPlayer::ins()) wallet->playerSave.control = var;
    SetupAll();
}

void SettingsMenu::SetLayout(const std::string& var) {
    if (auto* wallet = MnPlayer::ins()) wallet->playerSave.layout = var;
    SetupAll();
}

void SettingsMenu::SetupAll() {
    auto* wallet = MnPlayer::ins();
    if (!wallet) return;
    const auto& save = wallet->playerSave;
    SetupMnInput(save.control);
    using Engine::Messenger;
    // Each message carries an option's name and whether it is the chosen one, so listeners learn
    // about the options to switch off as well.
    Messenger::Broadcast("Layout", std::string("Left"), save.layout == "Left");
    Messenger::Broadcast("Layout", std::string("Right"), save.layout == "Right");
    Messenger::Broadcast("Control", std::string("Gyro"), save.control == "Gyro");
    Messenger::Broadcast("Control", std::string("SteeringWheel"), save.control == "SteeringWheel");
    Messenger::Broadcast("Control", std::string("Button"), save.control == "Button");
    // "!Gyro" is true for the wheel and the buttons. With "Hardware" all four Control messages
    // carry false.
    Messenger::Broadcast("Control", std::string("!Gyro"), save.control == "SteeringWheel" || save.control == "Button");
}

void SettingsMenu::SetupMnInput(const std::string& var) {
    // The menu has no input manager; nothing to set there.
    auto* input = MnInput::Find();
    if (!input) return;
    // "SteeringWheel", "Button" and any unknown text all become InputType::other.
    input->inputType = var == "Hardware" ? InputType::hardware : var == "Gyro" ? InputType::gyro : InputType::other;
}

} // namespace Game
