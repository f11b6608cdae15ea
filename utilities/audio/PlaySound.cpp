#include "utilities/audio/PlaySound.h"

#include "utilities/audio/SoundManagerBase.h"

namespace Utilities::Audio {

void PlaySound::SetMixeGroup(Engine::AudioMixerGroupPtr group) {
    mixerGroup = std::move(group);
    if (source && mixerGroup) source->SetOutputAudioMixerGroup(mixerGroup);
}

void PlaySound::OnEnable() {
    if (!sound) return;
    auto* manager = SoundManagerBase::ins();
    if (!manager) return;
    source = Engine::Ref<Engine::AudioSource>(manager->PlaySound(*sound));
    if (source && mixerGroup) source->SetOutputAudioMixerGroup(mixerGroup);
}

void PlaySound::OnDisable() {
    // The playback then ends: its clip is released and, unless it loops, the source goes.
    if (source) source->Stop();
}

} // namespace Utilities::Audio
