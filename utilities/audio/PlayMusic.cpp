#include "utilities/audio/PlayMusic.h"

#include "utilities/audio/SoundManagerBase.h"

namespace Utilities::Audio {

void PlayMusic::Start() {
    if (playOnStart) Play();
}

void PlayMusic::Play() {
    CancelInvoke("StartMusic");
    Invoke("StartMusic", [this] {
        if (!music) return;
        auto* manager = SoundManagerBase::ins();
        if (!manager) return;
        // The component's volume replaces the sound's for every track it starts, the watcher's too.
        float v = volume;
        manager->PlayMusic(*music, playNextMusic, true, true, [v](const std::string&, const std::string&) {
            if (auto* m = SoundManagerBase::ins()) m->SetMusicVolume(v);
        });
    }, delay);
}

void PlayMusic::Stop() {
    if (!music) return;
    if (auto* manager = SoundManagerBase::ins()) manager->StopMusic();
}

} // namespace Utilities::Audio
