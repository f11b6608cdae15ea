/*
 * Holds the global pause flag, the volume and the list of enabled listeners in one state that
 * starts afresh when the runtime generation changes.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
struct State {
    unsigned long long generation = 0;
    bool pause = false;
    float volume = 1.0f;
    std::vector<Ref<AudioListener>> live;
};
State& S() {
    static State s;
    // Replacing the whole state puts pause and volume back to their defaults along with emptying
    // the list.
    if (s.generation != Runtime::Generation()) s = State{Runtime::Generation()};
    return s;
}
} // namespace

bool AudioListener::pause() { return S().pause; }
void AudioListener::SetPause(bool paused) { S().pause = paused; }
float AudioListener::volume() { return S().volume; }
void AudioListener::SetVolume(float v) { S().volume = std::clamp(v, 0.0f, 1.0f); }

AudioListener* AudioListener::main() {
    auto& live = S().live;
    // Dead refs go first, so the front is the earliest enabled listener that still exists.
    std::erase_if(live, [](const Ref<AudioListener>& r) { return !r; });
    return live.empty() ? nullptr : live.front().Get();
}

void AudioListener::OnEnable() { S().live.emplace_back(this); }
void AudioListener::OnDisable() {
    std::erase_if(S().live, [this](const Ref<AudioListener>& r) { return !r || r.Get() == this; });
}

} // namespace Engine
