#pragma once
// Turns linear levels (0..1) into the main mixer's decibels: 1 is 0 dB, 0 is -80 dB (silent).
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnMixer : public Utilities::Singleton<MnMixer> {
    ROADVEX_TYPE(MnMixer)
public:
    std::shared_ptr<Engine::AudioMixer> audioMixer;

    // Without a mixer manager in the scene nothing changes.
    static void SetMixer(const std::string& name, float value);
    // The live main mixer and its groups, for sources that play through it and components that
    // fade its exposed levels; none without a mixer manager. Never brings one to life.
    static std::shared_ptr<Engine::AudioMixer> Main();
    static Engine::AudioMixerGroupPtr Group(std::string_view name);

    void Awake() override;
};

} // namespace Game
