#pragma once
// The two sliding side windows: each press of a window's control moves it one step (or all the
// way), turns and lights its cockpit button, plays the motor sound, and fades the cabin mix to
// the open-window mix while either window is open.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Transform;
}

namespace Game {

class VehicleWindows : public Engine::Component {
    ROADVEX_TYPE(VehicleWindows)
public:
    Engine::Ref<Engine::Transform> windowFront;  // the windscreen
    Engine::Ref<Engine::Transform> windowLeft, windowRight;
    bool playAudio = false;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::shared_ptr<Engine::AudioMixer> mixerMain;  // "WindVolume", "DaySoundIntVolume", "RainIntVolume"
    std::shared_ptr<Engine::AudioMixerGroup> mixer;
    std::shared_ptr<Engine::AudioClip> clipOpen, clipClose;
    std::shared_ptr<Engine::AudioMixer> vehicleMixer;  // "Interior_Parameter"
    bool buttonAnimations = false;
    Engine::Ref<Engine::Transform> windowLeftButton, windowRightButton;
    Engine::Vector3 windowLeftButtonRot, windowRightButtonRot;  // pressed, Euler degrees
    Engine::Vector3 _windowLeftButtonStartRot, _windowRightButtonStartRot;
    int32_t _stepCount = 3;
    float _closeTime = 2.5f;
    Engine::Vector3 closedPosLeft, openedPosLeft, closedPosRight, openedPosRight;
    int32_t _leftWindowStep = 0, _rightWindowStep = 0;
    bool _leftWindowOpen = true, _rightWindowOpen = true;  // direction of the next press
    bool _leftWindowComplete = true, _rightWindowComplete = true;
    float _windVolume = 0, _daySoundVolume = 0, _rainVolume = 0;
    float _vehicleInteriorSound = 0;

    static constexpr float kMixFadeTime = 2.0f;

    void LeftWindow(bool full);
    void RightWindow(bool full);
    void PlayButtonAnimation(bool isLeft);
    void PlayClip(bool open);
    void PlayOpenFX(int32_t leftStep, int32_t rightStep);
    void BtnGetLeftBtnRot();
    void BtnGetRightBtnRot();

    void Awake() override;

private:
    struct Side {
        Engine::Transform* window;
        int32_t& step;
        bool& open;
        bool& complete;
        Engine::Vector3 closed, opened;
    };
    void Move(Side side, bool full, bool isLeft);
    // The buttons' own colours, remembered at their first press.
    bool leftColorKept_ = false, rightColorKept_ = false;
    Engine::Color leftColor_, rightColor_;
};

} // namespace Game
