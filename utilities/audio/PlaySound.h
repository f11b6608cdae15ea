/*
 * Enabling it plays the sound through SoundManagerBase and keeps the returned source, so disabling
 * can stop it and a mixer group can be applied later.
 */
#pragma once
// Plays a sound while it is enabled.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "utilities/audio/SoundBase.h"

namespace Utilities::Audio {

class PlaySound : public Engine::Component {
    ROADVEX_TYPE(PlaySound)
public:
    SoundPtr sound;
    Engine::Ref<Engine::AudioSource> source;
    Engine::AudioMixerGroupPtr mixerGroup;

    void SetMixeGroup(Engine::AudioMixerGroupPtr group);
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Utilities::Audio
