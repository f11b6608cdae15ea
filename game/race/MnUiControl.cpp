/*
 * Drives the in-race display from the arena's events and the mission's running values. Start
 * subscribes to the countdown, the round start and the pause event, and OnDestroy drops those
 * subscriptions. Update refreshes the speed and distance labels only while the round is in action,
 * and the pause state is read from MnTime.
 */
#include "game/race/MnUiControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "game/arena/MnArena.h"
#include "game/core/MnAssets.h"
#include "game/core/MnLoader.h"
#include "game/core/MnTime.h"
#include "game/core/TweenHelper.h"
#include "game/frontend/SettingsMenu.h"
#include "game/race/MnMission.h"
#include "utilities/core/NumberFormat.h"

namespace Game {

namespace {
void Tween(const Engine::Ref<TweenHelper>& t, bool on) {
    if (t) t->SetEnabled(on);
}
bool InArena() {
    auto* assets = MnAssets::Find();
    return assets && assets->gameMode.mode == "Arena";
}
} // namespace

void MnUiControl::Start() {
    MnTime::SetPause(false, false);
    if (settingsMenu) SettingsMenu::SetupAll();
    if (auto* arena = MnArena::ins()) {
        counterListener_ = arena->OnStartCounterUpdate.AddListener(this, [this](float v) { StartTimer(v); });
        roundListener_ = arena->OnRoundStarted.AddListener(this, [this] { SetupTweens(); });
    }
    pauseListener_ = MnTime::OnPause.AddListener(this, [this] { TogglePauseButton(); });
}

void MnUiControl::OnDestroy() {
    if (auto* arena = MnArena::Find()) {
        arena->OnStartCounterUpdate.RemoveListener(counterListener_);
        arena->OnRoundStarted.RemoveListener(roundListener_);
    }
    MnTime::OnPause.RemoveListener(pauseListener_);
}

void MnUiControl::Update() { Displays(); }

void MnUiControl::Displays() {
    auto* arena = MnArena::Find();
    auto* mission = MnMission::Find();
    if (!arena || !arena->isAction || !mission) return;
    Show(speedLabel, Utilities::NumberFormat::Format(mission->curSpeed, "F0"));
    Show(distanceLabel, Utilities::NumberFormat::Format(mission->totalDistance, "000"));
    // canShowSpeed is true while the high-speed panel is off, so each tween call happens once per
    // crossing. Going from 99 to 101 turns the panel on; at exactly 100 neither branch runs and
    // the panel stays as it was.
    if (!canShowSpeed && mission->curSpeed < 100) {
        canShowSpeed = true;
        Tween(highSpeedTween, false);
    } else if (canShowSpeed && mission->curSpeed > 100) {
        canShowSpeed = false;
        Tween(highSpeedTween, true);
    }
}

// A value of -1 only hides the label, exactly 0 shows the "Go" text, and other values are rounded,
// so 2.6 shows 3. The label is switched off and on again for each value shown.
void MnUiControl::StartTimer(float value) {
    if (!startTimer) return;
    startTimer->gameObject()->SetActive(false);
    if (value == -1) return;
    startTimer->SetText(value == 0 ? Engine::Localization::Get("Go") : std::to_string(static_cast<int>(std::lround(value))));
    startTimer->gameObject()->SetActive(true);
}

void MnUiControl::SetupTweens() {
    if (pauseButton) pauseButton->SetActive(!InArena());
    auto* mission = MnMission::Find();
    // Set up at round start: a mission with no time left at that moment gets no timer panel.
    Tween(timeTween, mission && mission->timeLeft > 0);
    Tween(missTween, true);
    bool police = mission && mission->targetInfo.isPolice;
    Tween(policeTween, police);
    Tween(policeTopTween, police);
}

void MnUiControl::TogglePauseButton() {
    if (InArena() || !pauseButton) return;
    pauseButton->SetActive(!MnTime::isPaused);
}

void MnUiControl::PauseButton() {
    auto* arena = MnArena::Find();
    // Once the round is finished the pause state belongs to the result screen, so the button must
    // not toggle it.
    if (arena && arena->isFinished) return;
    MnTime::SetPause(!MnTime::isPaused, true);
    // Reads the state after the toggle above, so the settings open on pausing and close on
    // resuming.
    if (settingsMenu) settingsMenu->gameObject()->SetActive(MnTime::isPaused);
}

void MnUiControl::Reset() {
    if (auto* loader = MnLoader::Find()) loader->LoadLevel(loader->loadedLevel, true);
}

} // namespace Game
