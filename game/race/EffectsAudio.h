#pragma once
// The car's sounds, by slot of its AudioSources.
#include "engine/core/Component.h"

namespace Game {

class AudioSources;

class EffectsAudio : public Engine::Component {
    ROADVEX_TYPE(EffectsAudio)
public:
    enum Slot { Engine_ = 0, Gear = 1, Horn = 2, Hit = 3, Crash = 4, Skid = 5, Brake = 6, Nos = 7, Count = 8 };
    Engine::Ref<AudioSources> audioSources;

    // Pitch = default × (1 + value limited to ± the slot's maximum change).
    void EnginePitch(float value);
    void GearSound() { PlayOnce(Gear); }
    void HornSound() { PlayOnce(Horn); }
    void HitSound() { PlayOnce(Hit); }
    void CrashSound() { PlayOnce(Crash); }
    void SkidSound(bool on) { Switch(Skid, on); }
    void BrakeSound(bool on) { Switch(Brake, on); }
    // Only ever starts the squeal.
    void SpeedBreak(bool on);
    void NosSound(bool on) { Switch(Nos, on); }

    void Awake() override;

private:
    void PlayOnce(int slot);
    void Switch(int slot, bool on);
};

} // namespace Game
