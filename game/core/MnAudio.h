#pragma once
// The shared sound sources of the whole run (button click, cash sounds) and the background
// music, which picks a random track whenever the music player falls silent.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class MnAudio : public Utilities::SingletonDD<MnAudio> {
    ROADVEX_TYPE(MnAudio)
public:
    Engine::Ref<Engine::AudioSource> button;
    Engine::Ref<Engine::AudioSource> musicSource;
    std::vector<Engine::AudioClipPtr> musics;
    Engine::Ref<Engine::AudioSource> cashShot;
    Engine::Ref<Engine::AudioSource> cashLoop;

    // Plays only when the source's object is active and the source enabled.
    static void Play(const Engine::Ref<Engine::AudioSource>& source);

    void Start() override;

private:
    void NextMusic();
};

} // namespace Game
