/*
 * Runs both side windows through one routine, Move, which gets references to the chosen side's
 * step, direction and completion flag. A press locks that side, plays the button and motor
 * effects, starts the slide and picks the cabin mix; the end of the slide unlocks it. The two
 * sides move independently but share the audio source and the mix.
 */
#include "game/race/VehicleWindows.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "utilities/core/AudioExtensions.h"

namespace Game {

using Engine::Vector3;
using Engine::Tween::Ease;
using Engine::Tween::Tweens;

void VehicleWindows::Awake() {
    if (!playAudio) return;
    _audioSource = gameObject()->AddComponent<Engine::AudioSource>();
    _audioSource->playOnAwake = false;
    _audioSource->SetVolume(1);
    _audioSource->SetOutputAudioMixerGroup(mixer);
    if (mixerMain) {
        // The levels found here are the closed-window mix that PlayOpenFX later fades back to, so
        // they are read before any fade has changed them.
        _windVolume = mixerMain->GetFloat("WindVolume");
        _daySoundVolume = mixerMain->GetFloat("DaySoundIntVolume");
        _rainVolume = mixerMain->GetFloat("RainIntVolume");
    }
}

void VehicleWindows::LeftWindow(bool full) {
    Move({windowLeft.Get(), _leftWindowStep, _leftWindowOpen, _leftWindowComplete, closedPosLeft, openedPosLeft}, full, true);
}

void VehicleWindows::RightWindow(bool full) {
    Move({windowRight.Get(), _rightWindowStep, _rightWindowOpen, _rightWindowComplete, closedPosRight, openedPosRight}, full, false);
}

void VehicleWindows::Move(Side side, bool full, bool isLeft) {
    // Presses during a slide are dropped, which keeps the step and the window's position in line.
    if (!side.complete) return;
    side.complete = false;
    PlayButtonAnimation(isLeft);
    // Fewer than one step would divide by zero: one step is closed to open.
    const int32_t steps = std::max<int32_t>(1, _stepCount);
    // With three steps, single presses give 1, 2, 3, then 2, 1, 0. A full press jumps straight to
    // the end that the current direction points to.
    if (full) side.step = side.open ? steps : 0;
    else side.step = std::clamp(side.step + (side.open ? 1 : -1), 0, steps);
    PlayClip(side.open);
    // Steps divide the path evenly: closed at 0, opened at -0.3 and three steps put step 1 at
    // -0.1.
    Vector3 target = side.closed - (side.closed - side.opened) / float(steps) * float(side.step);
    // Points at the component's own flag, not at the local Side, so it outlasts this call; the
    // callback checks that the component still exists before writing through it.
    bool* complete = &side.complete;
    Engine::Ref<VehicleWindows> self(this);
    if (side.window) {
        Tweens::MoveLocal(side.window, target, _closeTime)->SetEase(Ease::Linear).OnComplete([self, complete] {
            if (self) *complete = true;
        });
    } else {
        // With no window there is no slide to finish, so the lock is released at once.
        side.complete = true;
    }
    // Both step fields are current here, since side.step refers to one of them.
    PlayOpenFX(_leftWindowStep, _rightWindowStep);
    // The direction turns only at either end, and only after the clip and target have used the old
    // one.
    if (side.step == 0 || side.step == steps) side.open = !side.open;
}

void VehicleWindows::PlayButtonAnimation(bool isLeft) {
    if (!buttonAnimations) return;
    Engine::Transform* button = isLeft ? windowLeftButton.Get() : windowRightButton.Get();
    if (!button) return;
    Vector3 pressed = isLeft ? windowLeftButtonRot : windowRightButtonRot;
    Vector3 rest = isLeft ? _windowLeftButtonStartRot : _windowRightButtonStartRot;
    std::shared_ptr<Engine::Material> material;
    if (auto* r = button->gameObject()->GetComponent<Engine::MeshRenderer>(); r && !r->materials().empty()) material = r->materials()[0];
    bool& kept = isLeft ? leftColorKept_ : rightColorKept_;
    Engine::Color& color = isLeft ? leftColor_ : rightColor_;
    // The colour is taken once, because a press during a running animation would find the button
    // already green and keep that as its rest colour.
    if (material && !kept) {
        color = material->color();
        kept = true;
    }
    if (material) material->SetMainColor(Engine::Color(0, 1, 0, 1));
    Engine::Ref<Engine::Transform> t(button);
    Engine::Color restColor = color;
    // Stops an earlier turn still running on this button, so two animations do not pull at the
    // same rotation.
    Tweens::Kill(button);
    Tweens::Rotate(button, pressed, 0.5f, Engine::Tween::RotateMode::Fast, true)->SetEase(Ease::Linear).OnComplete([t, rest, material, restColor] {
        if (!t) return;
        // The button takes half a second to go in, waits one second and takes half a second back;
        // only then does its colour return.
        Tweens::Rotate(t.Get(), rest, 0.5f, Engine::Tween::RotateMode::Fast, true)
            ->SetEase(Ease::Linear)
            .SetDelay(1.0f)
            .OnComplete([material, restColor] {
                if (material) material->SetMainColor(restColor);
            });
    });
}

void VehicleWindows::PlayClip(bool open) {
    if (!playAudio || !_audioSource) return;
    auto clip = open ? clipOpen : clipClose;
    if (!clip) return;
    _audioSource->SetClip(clip);
    _audioSource->Play();
}

void VehicleWindows::PlayOpenFX(int32_t leftStep, int32_t rightStep) {
    if (!playAudio || !gameObject()->activeInHierarchy()) return;
    // One window off its closed step is enough for the open mix, so shutting the left one with the
    // right still down keeps it.
    bool open = leftStep != 0 || rightStep != 0;
    using Utilities::AudioExtensions;
    if (mixerMain) {
        StartCoroutine(AudioExtensions::StartFade(mixerMain, "WindVolume", kMixFadeTime, open ? 5.0f : _windVolume));
        StartCoroutine(AudioExtensions::StartFade(mixerMain, "DaySoundIntVolume", kMixFadeTime, open ? 10.0f : _daySoundVolume));
        StartCoroutine(AudioExtensions::StartFade(mixerMain, "RainIntVolume", kMixFadeTime, open ? 0.0f : _rainVolume));
    }
    if (vehicleMixer)
        StartCoroutine(AudioExtensions::StartFade(vehicleMixer, "Interior_Parameter", kMixFadeTime, open ? 6.0f : _vehicleInteriorSound));
}

// Stores the button's present rotation as its pressed pose, so the button has to be posed before
// the call.
void VehicleWindows::BtnGetLeftBtnRot() {
    if (windowLeftButton) windowLeftButtonRot = windowLeftButton->localEulerAngles();
}

void VehicleWindows::BtnGetRightBtnRot() {
    if (windowRightButton) windowRightButtonRot = windowRightButton->localEulerAngles();
}

} // namespace Game
