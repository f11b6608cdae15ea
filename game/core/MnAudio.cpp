#include "game/core/MnAudio.h"

#include "engine/core/Random.h"

namespace Game {

void MnAudio::Start() {
    if (musics.empty()) return;
    InvokeRepeating("NextMusic", [this] { NextMusic(); }, 0.0f, 1.0f);
}

void MnAudio::NextMusic() {
    if (!musicSource || !musicSource->enabled() || !musicSource->source || musicSource->source->isPlaying()) return;
    // The last track may come again. A muted music setting has switched the source off, so the
    // wrapper plays nothing.
    musicSource->SetClip(musics[Engine::Random::SceneryRange(0, static_cast<int>(musics.size()))]);
    musicSource->Play();
}

} // namespace Game
