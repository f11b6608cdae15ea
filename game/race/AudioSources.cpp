#include "game/race/AudioSources.h"

#include "engine/audio/AudioSource.h"
#include "game/race/AssetAudio.h"

namespace Game {

void AudioSources::Awake() {
    for (auto& s : audioSources) {
        if (!s.source) continue;
        s.defaultPitch = s.source->pitch();
        s.source->SetEnabled(true);
    }
}

AudioSources::Slot* AudioSources::At(size_t slot) { return slot < audioSources.size() ? &audioSources[slot] : nullptr; }

void AudioSources::SetAudio(size_t slot, const AssetMainM* record) {
    auto* audio = dynamic_cast<const AssetAudio*>(record);
    Slot* s = At(slot);
    if (!audio || !s || !s->source) return;
    s->defaultPitch = audio->pitch;
    s->source->SetClip(audio->clip);
    s->source->SetPitch(audio->pitch);
    if (s->source->playOnAwake) s->source->Play();
}

} // namespace Game
