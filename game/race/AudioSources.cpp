#include "game/race/AudioSources.h"

#include "engine/audio/AudioSource.h"
#include "game/core/AudioSourceX.h"
#include "game/race/AssetAudio.h"

namespace Game {

void AudioSources::Awake() {
    // Wrappers on hidden objects (the looping skid, brake and nitro sounds) wake when shown.
    for (auto& s : audioSources)
        if (s && s->source) s->Enable(true);
}

AudioSourceX* AudioSources::At(size_t slot) const { return slot < audioSources.size() ? audioSources[slot].Get() : nullptr; }

void AudioSources::SetAudio(size_t slot, const AssetMainM* record) {
    auto* audio = dynamic_cast<const AssetAudio*>(record);
    if (auto* s = At(slot); s && audio) s->SetAudio(*audio);
}

} // namespace Game
