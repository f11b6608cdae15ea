#pragma once
// Plays named sounds and music. Effects get a source of their own on the manager's object, which
// goes when its clip has played; music plays on one source on a "Music" object that can outlive
// scene loads and can go on to the next track by itself. "SoundStatus" and "MusicStatus" in the
// preference store switch effects and music off (0) or on (1, or missing).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "utilities/audio/SoundBase.h"
#include "utilities/core/Singleton.h"

namespace Utilities::Audio {

struct ClipChoice {
    const Engine::Assets::AssetReference* clip = nullptr;  // none: nothing can be played
    std::string name;
    std::string url;
};

class SoundManagerBase : public Singleton<SoundManagerBase> {
    ROADVEX_TYPE(SoundManagerBase)
public:
    std::shared_ptr<SoundDataBase> data;
    Engine::Ref<Engine::AudioSource> clipSource;
    static inline Engine::Ref<Engine::GameObject> musicObject;
    static inline Engine::Ref<Engine::AudioSource> musicSource;
    float musicVolume = 0;
    std::string languageCode = "EN";
    bool soundsInitialized = false;

    using OnPlay = std::function<void(const std::string&)>;
    using OnLoad = std::function<void(const std::string&, const std::string&)>;

    Engine::AudioSource* PlaySound(const std::string& name, const std::string& languageCode = {}, OnPlay onPlay = nullptr);
    Engine::AudioSource* PlaySound(const SoundBase& sound, const std::string& languageCode = {}, OnPlay onPlay = nullptr);
    void PlaySound(const Engine::AudioClipPtr& clip, float volume);
    void StopSound(Engine::AudioSource* source);

    void PlayMusic(const std::string& name, bool next, bool autoPlay, bool donDestroy, OnLoad onLoad = nullptr, std::function<void()> onLoaded = nullptr);
    void PlayMusic(const SoundBase& sound, bool next, bool autoPlay, bool dontDestroy, OnLoad onLoad = nullptr, std::function<void()> onLoaded = nullptr);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float value);
    void ResetMusicVolume();
    Engine::AudioSource* GetMusicAudioSource() const { return musicSource.Get(); }

    void SetLanguage(const std::string& twoLetterCode);

    static bool GetSoundStatus();
    static void SoundStatus(bool status);
    static bool GetMusicStatus();
    void MusicStatus(bool status);

    // The sound of that name; a localised one comes back as a record made for this call.
    SoundPtr GetAudioClip(const std::string& name, const std::string& languageCode = {});

    // Round and turn state, keyed by (sound name, language).
    const std::map<std::string, int>& clipOrder() const { return clipOrder_; }
    const std::vector<std::pair<std::string, int>>& playedRandomClips() const { return playedRandomClips_; }
    ClipChoice GetClipByRandom(const SoundBase& sound);
    ClipChoice GetClipInOrder(const SoundBase& sound);

    // Clips load through the asset loader as "AudioClip" entries whose source is a resource path.
    static void RegisterClipProvider();

    void Awake() override;

private:
    struct Hold;  // one play's count on its clip, released once
    void InitSoundManager();
    ClipChoice Choose(const SoundBase& sound);
    std::string KeyOf(const SoundBase& sound) const;
    Engine::Routine LoadAndPlay(Engine::Assets::AssetReference reference, Engine::Ref<Engine::AudioSource> source, bool autoPlay,
                                std::function<void()> onPlay, std::function<void()> onFail);
    Engine::Routine WaitAndPlayNextMusic(std::string name, bool donDestroy, OnLoad onLoad);
    void ReleaseHold(const Engine::AudioSource* source);
    static bool MatchesLanguage(const SoundLocalization& l, const std::string& code) { return l.language == code; }

    std::map<std::string, int> clipOrder_;
    std::vector<std::pair<std::string, int>> playedRandomClips_;
    std::map<int, std::shared_ptr<Hold>> holds_;  // by source instance id
    Engine::TaskHandle nextMusicRoutine_;
    Engine::TaskHandle musicLoadRoutine_;
    std::shared_ptr<std::function<void()>> musicLoaded_;  // the running track's onLoaded, until it runs
    std::string lastLanguage_;  // language of the sound being chosen (for the round keys)
};

} // namespace Utilities::Audio
