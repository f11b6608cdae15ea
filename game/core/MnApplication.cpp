/*
 * Applies the screen mode, frame rate, vertical sync and sleep settings on Awake and saves the
 * preferences at quit. The base class handler runs first in Awake and last at quit.
 */
#include "game/core/MnApplication.h"

#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/window/Screen.h"

namespace Game {

namespace {
constexpr int kNeverSleep = -1;
}

void MnApplication::Awake() {
    SingletonDD<MnApplication>::Awake();
    Init();
}

void MnApplication::Init() {
    SetScreen();
    SetTargetFPS(targetFPS);
}

void MnApplication::SetScreen() { Engine::Screen::SetFullScreen(fullScreen); }

void MnApplication::SetTargetFPS(int32_t value) {
    // Only the frame rate follows the argument: targetFPS is not updated, so a later Init brings
    // the field's rate back.
    Engine::Application::SetTargetFrameRate(value);
    Engine::QualitySettings::vSyncCount = VSync;
    Engine::Screen::sleepTimeout = kNeverSleep;
}

void MnApplication::OnApplicationQuit() {
    Engine::PlayerPrefs::Save();
    SingletonDD<MnApplication>::OnApplicationQuit();
}

} // namespace Game
