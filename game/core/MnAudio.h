#pragma once
// The shared sound sources of the whole run (button click, cash sounds) and the background
// music, which picks a random track whenever the music player falls silent.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/AudioSourceX.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class MnAudio : public Utilities::SingletonDD<MnAudio> {
    ROADVEX_TYPE(MnAudio)
public:
    // Each plays only while its object is shown and its source enabled.
    Engine::Ref<AudioSourceX> button;
    Engine::Ref<AudioSourceX> musicSource;
    std::vector<Engine::AudioClipPtr> musics;
    Engine::Ref<AudioSourceX> cashShot;
    Engine::Ref<AudioSourceX> cashLoop;

    void Start() override;

private:
    void NextMusic();
};

} // namespace Game
