/*
 * Writes linear levels to the loaded mixer and hands out that mixer and its groups. Awake loads it
 * if none is set and plugs SetMixer into the game clock.
 */
#include "game/core/MnMixer.h"

#include "game/core/MnTime.h"

namespace Game {

void MnMixer::SetMixer(const std::string& name, float value) {
    MnMixer* m = ins();
    if (!m || !m->audioMixer) return;
    // 0.5 gives (0.5 - 1) * 80 = -40 dB; nothing is clamped here.
    m->audioMixer->SetFloat(name, (value - 1.0f) * 80.0f);
}

std::shared_ptr<Engine::AudioMixer> MnMixer::Main() {
    MnMixer* m = Find();
    return m ? m->audioMixer : nullptr;
}

Engine::AudioMixerGroupPtr MnMixer::Group(std::string_view name) {
    auto mixer = Main();
    return mixer ? mixer->FindGroup(name) : nullptr;
}

void MnMixer::Awake() {
    if (!audioMixer) audioMixer = Engine::AudioMixer::Load("Audio/MainMixer");
    // The game clock's pause writes the music and objects levels through here.
    MnTime::audio.setLevel = [](const std::string& group, float level) { SetMixer(group, level); };
}

} // namespace Game
