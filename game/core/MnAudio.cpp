#include "game/core/MnAudio.h"

#include "engine/core/Random.h"

namespace Game {

void MnAudio::Play(const Engine::Ref<Engine::AudioSource>& source) {
    if (source && source->isActiveAndEnabled()) source->Play();
}

void MnAudio::Start() {
    if (musics.empty()) return;
    InvokeRepeating("NextMusic", [this] { NextMusic(); }, 0.0f, 1.0f);
}

void MnAudio::NextMusic() {
    if (!musicSource || !musicSource->isActiveAndEnabled() || musicSource->isPlaying()) return;
    // The last track may come again.
    musicSource->SetClip(musics[Engine::Random::Range(0, static_cast<int>(musics.size()))]);
    Play(musicSource);
}

} // namespace Game
