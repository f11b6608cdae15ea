#include "game/core/MnTime.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/ScriptOrder.h"

namespace Game {

namespace {
// The clock refreshes before anything reads it in each phase (a step right after an un-pause
// would otherwise read the paused 0).
const ScriptOrder g_clockFirst("MnTime", -10000);

// Between tests the runtime resets; the clock starts running again with it.
const bool g_resetHooked = [] {
    Engine::Runtime::AddResetHandler([] {
        MnTime::isPaused = false;
        MnTime::timeScale = 1.0f;
        MnTime::deltaTime = MnTime::fixedDeltaTime = MnTime::smoothDeltaTime = 0.0f;
        MnTime::unscaledDeltaTime = MnTime::unscaledFixedDeltaTime = 0.0f;
        MnTime::OnPause.RemoveAllListeners();
    });
    return true;
}();

// Asked without bringing a wallet manager to life.
std::optional<float> PlayerMusic() {
    if (auto* player = MnPlayer::Find()) return MnSceneAudio::musicMuted ? 0.0f : player->playerSave.music;
    return std::nullopt;
}

std::optional<MnTime::SceneAudioLevels> SceneAudio() {
    return MnTime::audio.sceneAudio ? MnTime::audio.sceneAudio() : std::nullopt;
}
} // namespace

void MnTime::Refresh() {
    deltaTime = Engine::Time::deltaTime() * timeScale;
    fixedDeltaTime = Engine::Time::fixedDeltaTime() * timeScale;
    smoothDeltaTime = Engine::Time::smoothDeltaTime() * timeScale;
    unscaledDeltaTime = Engine::Time::unscaledDeltaTime();
    unscaledFixedDeltaTime = Engine::Time::fixedUnscaledDeltaTime();
}

void MnTime::SetLevel(const std::string& group, float level) {
    if (audio.setLevel) audio.setLevel(group, level);
}

void MnTime::SetPause(bool status, bool show) {
    (void)g_resetHooked;
    if (status == isPaused) return;
    isPaused = status;
    MnTime* clock = ins();
    auto window = [&]() -> Engine::GameObject* { return clock ? clock->refPauseWindow.Get() : nullptr; };
    if (auto* w = window()) w->SetActive(false);
    auto music = PlayerMusic();
    auto scene = SceneAudio();
    if (status) {
        timeScale = 0.0f;
        if (auto* w = window(); w && show) w->SetActive(true);
        // The pause menu's music plays at the player's full setting.
        if (music) SetLevel("music", *music);
    } else {
        timeScale = 1.0f;
        if (music && scene) SetLevel("music", scene->music * *music);
    }
    if (scene) SetLevel("objects", timeScale * scene->objects);
    OnPause.Invoke();
}

} // namespace Game
