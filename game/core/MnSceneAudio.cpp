/*
 * Combines the scene's level for each group with the player's volumes and sends the results to the
 * mixer. Start does this once when setOnStart is set, and SetNow can be called again after a
 * volume changes. Awake also lends the scene's factors to the game clock for its pause.
 */
#include "game/core/MnSceneAudio.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneQuery.h"
#include "game/core/MnAudio.h"
#include "game/core/MnMixer.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/core/PlayerSave.h"

namespace Game {

namespace {
// Registers the handler during static initialization, so a runtime reset clears a mute left on.
const bool g_resetHooked = [] {
    Engine::Runtime::AddResetHandler([] { MnSceneAudio::musicMuted = false; });
    return true;
}();
} // namespace

MnSceneAudio::PlayerVolumes MnSceneAudio::CurrentPlayerVolumes() {
    (void)g_resetHooked;
    PlayerVolumes v;
    if (auto* player = MnPlayer::Find()) {
        v = {player->playerSave.music, player->playerSave.effects};
    } else {
        PlayerSave save;
        save.Load();
        v = {save.music, save.effects};
    }
    // Applied last, so it overrides the volume from either branch.
    if (musicMuted) v.music = 0;
    return v;
}

void MnSceneAudio::SetNow(bool onlyMusic) {
    PlayerVolumes player = CurrentPlayerVolumes();
    // A scene level of 0.5 and a player volume of 0.5 give 0.25, which the mixer receives as -60
    // dB.
    float m = music * player.music;
    MnMixer::SetMixer("music", m);
    // A muted music setting switches the music player off, so its loop plays nothing.
    if (auto* audio = Engine::FindObjectOfType<MnAudio>(true); audio && audio->musicSource) audio->musicSource->Enable(m > 0);
    if (onlyMusic) return;
    MnMixer::SetMixer("effects", effects * player.effects);
    // Objects and ui have no player volume, so the scene's level goes out unchanged.
    MnMixer::SetMixer("objects", objects);
    MnMixer::SetMixer("ui", ui);
}

void MnSceneAudio::Awake() {
    // The game clock's pause reads the scene's music and objects factors.
    MnTime::audio.sceneAudio = []() -> std::optional<MnTime::SceneAudioLevels> {
        // Looked up on every call, so the clock does not hold a pointer to a destroyed instance.
        MnSceneAudio* s = ins();
        if (!s) return std::nullopt;
        return MnTime::SceneAudioLevels{s->music, s->objects};
    };
}

void MnSceneAudio::Start() {
    if (setOnStart) SetNow(false);
}

} // namespace Game
