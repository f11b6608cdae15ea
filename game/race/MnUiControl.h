#pragma once
// The race controls screen: the start countdown, speed and distance, the mission timer and
// near-miss count, the police distance, the pause button and the high-speed panel.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "utilities/core/Singleton.h"

namespace Game {

class SettingsMenu;
class TweenHelper;

class MnUiControl : public Utilities::Singleton<MnUiControl> {
    ROADVEX_TYPE(MnUiControl)
public:
    using Label = Engine::Ref<Engine::UI::Text>;
    Label startTimer;
    Engine::Ref<SettingsMenu> settingsMenu;  // the in-race settings, shown while paused
    Label speedLabel, distanceLabel;
    Label timerLabel;
    Label nearMissLabel;
    Label policeDistanceLb;
    Engine::Ref<TweenHelper> highSpeedTween, timeTween, missTween, policeTween, checkpointTween, policeTopTween;
    Engine::Ref<Engine::GameObject> pauseButton;
    bool canShowSpeed = true;

    static void Show(const Label& label, std::string text) {
        if (label) label->SetText(std::move(text));
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Displays();
    void StartTimer(float value);
    void SetupTweens();
    void TogglePauseButton();
    void PauseButton();
    void Reset();

private:
    int counterListener_ = 0, roundListener_ = 0, pauseListener_ = 0;
};

} // namespace Game
