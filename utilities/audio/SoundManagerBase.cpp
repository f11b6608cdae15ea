/*
 * Turns a sound's name into a chosen clip, loads that clip and plays it on a source. GetAudioClip
 * finds the sound and its language, Choose picks a clip in turn or at random, and the LoadAndPlay
 * routine loads, plays and then lets go of it. A Hold keeps the clip's asset handle for as long as
 * a play needs it, shared between the routine and holds_ so that either can release it. Music adds
 * a watcher routine that starts the next clip. GetAudioClip must run before Choose, because it
 * sets the language that the round keys use.
 */
#include "utilities/audio/SoundManagerBase.h"

#include <utility>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "utilities/core/Log.h"

namespace Utilities::Audio {

using namespace Engine;
using Engine::Assets::Addressables;
using Engine::Assets::AssetReference;
using Engine::Assets::AsyncOperationHandle;
using Engine::Assets::OperationHandle;
using Engine::Assets::OperationStatus;

// The flag makes Release harmless to repeat, since the load routine, ReleaseHold and the
// destructor may all reach the same play.
struct SoundManagerBase::Hold {
    OperationHandle handle;
    bool released = false;
    ~Hold() { Release(); }  // a play cut short (its routine stopped) still lets go
    void Release() {
        if (released) return;
        released = true;
        if (handle.IsValid()) Addressables::Release(handle);
    }
};

void SoundManagerBase::RegisterClipProvider() {
    // Static, so the provider is registered once per process however many managers are created.
    static bool provided = false;
    if (!provided) Addressables::RegisterProvider<AudioClip>([](const Assets::CatalogueEntry& e) { return AudioClip::LoadResource(e.source); });
    provided = true;
    // The generated clips in assets/Audio are addressable as "Audio/<name>".
    std::error_code ec;
    // With the error code passed in, a missing folder gives an empty loop instead of an exception.
    for (auto& f : std::filesystem::directory_iterator(Resources::Root() + "/Audio", ec)) {
        auto ext = f.path().extension().string();
        if (ext != ".wav" && ext != ".ogg") continue;
        std::string key = "Audio/" + f.path().stem().string();
        // "click.ogg" becomes "Audio/click". A key the catalogue already knows is left as it is.
        if (Addressables::LocationsForKey(key).empty()) Addressables::AddEntry({key, "AudioClip", key});
    }
}

void SoundManagerBase::Awake() { InitSoundManager(); }

// Awake and every play by name call this, so a sound requested before Awake still finds the clip
// provider registered.
void SoundManagerBase::InitSoundManager() {
    if (soundsInitialized) return;
    RegisterClipProvider();
    clipOrder_.clear();
    playedRandomClips_.clear();
    soundsInitialized = true;
}

bool SoundManagerBase::GetSoundStatus() { return PlayerPrefs::GetInt("SoundStatus", 1) != 0; }
void SoundManagerBase::SoundStatus(bool status) { PlayerPrefs::SetInt("SoundStatus", status ? 1 : 0); }
bool SoundManagerBase::GetMusicStatus() { return PlayerPrefs::GetInt("MusicStatus", 1) != 0; }

// Switching off stops the running track at once. Switching on only stores the setting; music
// starts again with the next PlayMusic.
void SoundManagerBase::MusicStatus(bool status) {
    if (!status) StopMusic();
    PlayerPrefs::SetInt("MusicStatus", status ? 1 : 0);
}

// Also records in lastLanguage_ the language really used, which KeyOf reads afterwards. A sound
// without localisation leaves it empty.
SoundPtr SoundManagerBase::GetAudioClip(const std::string& name, const std::string& language) {
    lastLanguage_.clear();
    SoundPtr found;
    if (data)
        for (auto& s : data->sounds)
            if (s && s->name == name) {
                found = s;
                break;
            }
    if (!found) {
        Log::Error("Sound" + name + " Not Found!");
        return nullptr;
    }
    if (!found->localization) return found;
    std::string code = language.empty() ? languageCode : language;
    const SoundLocalization* entry = nullptr;
    for (auto& l : found->localizations)
        if (MatchesLanguage(l, code)) {
            entry = &l;
            break;
        }
    // A language with no entry falls back to the first one listed.
    if (!entry && !found->localizations.empty()) entry = &found->localizations.front();
    // A new record keeps the shared definition untouched while the clips of one language are put
    // in its place.
    auto made = std::make_shared<SoundBase>();
    made->name = found->name;
    if (entry) {
        made->clips = entry->clips;
        made->names = entry->names;
        made->urls = entry->urls;
        // The entry's language, not the requested one: if "FR" falls back to "EN", both share the
        // rounds of "EN".
        lastLanguage_ = entry->language;
    }
    made->mixer = found->mixer;
    made->randomPlay = found->randomPlay;
    made->volume = found->volume;
    made->loop = found->loop;
    made->ignorePause = true;
    made->localization = false;
    return made;
}

// Gives for example "click/EN", or "click/" for a sound that is not localised, so each language
// keeps its own turn and round.
std::string SoundManagerBase::KeyOf(const SoundBase& sound) const { return sound.name + "/" + lastLanguage_; }

namespace {
// The clip pointer leads into sound.clips, so the choice is valid only while the sound lives.
// Names and urls may be shorter than clips and then stay empty.
ClipChoice At(const SoundBase& sound, int i) {
    ClipChoice c;
    c.clip = &sound.clips[i];
    if (i < static_cast<int>(sound.names.size())) c.name = sound.names[i];
    if (i < static_cast<int>(sound.urls.size())) c.url = sound.urls[i];
    return c;
}
} // namespace

ClipChoice SoundManagerBase::GetClipInOrder(const SoundBase& sound) {
    int n = static_cast<int>(sound.clips.size());
    if (n == 0) {
        Log::Error("Sound " + sound.name + " has no clips");
        return {};
    }
    int& next = clipOrder_[KeyOf(sound)];
    int i = ((next % n) + n) % n;  // a list that shrank since the last play still indexes safely
    // With three clips, successive plays take 0, 1, 2 and then 0 again.
    next = (i + 1) % n;
    return At(sound, i);
}

// Plays every clip once per round in random order. playedRandomClips_ holds a (key, index) pair
// for each clip used, and only this sound's pairs are counted or cleared.
ClipChoice SoundManagerBase::GetClipByRandom(const SoundBase& sound) {
    int n = static_cast<int>(sound.clips.size());
    if (n == 0) {
        Log::Error("Sound " + sound.name + " has no clips");
        return {};
    }
    std::string key = KeyOf(sound);
    auto mine = [&](const std::pair<std::string, int>& p) { return p.first == key; };
    int played = static_cast<int>(std::count_if(playedRandomClips_.begin(), playedRandomClips_.end(), mine));
    // The round is complete. The next draw is from all clips again, so the last one played may
    // come up twice running.
    if (played >= n) {
        std::erase_if(playedRandomClips_, mine);
        Log::Normal(sound.name + " random sounds Cleaned.");
        played = 0;
    }
    int i = Random::SceneryRange(0, n);
    if (played > 0) {
        // Draw among the clips not yet played this round, so the draw always ends.
        std::vector<int> left;
        // With three clips of which 0 and 2 have been played, left holds only 1.
        for (int k = 0; k < n; ++k)
            if (std::none_of(playedRandomClips_.begin(), playedRandomClips_.end(), [&](auto& p) { return p.first == key && p.second == k; })) left.push_back(k);
        if (!left.empty()) i = left[Random::SceneryRange(0, static_cast<int>(left.size()))];
    }
    playedRandomClips_.emplace_back(key, i);
    return At(sound, i);
}

ClipChoice SoundManagerBase::Choose(const SoundBase& sound) { return sound.randomPlay ? GetClipByRandom(sound) : GetClipInOrder(sound); }

// Loads the clip, gives it to the source and, with autoPlay, waits for playback to end. The
// parameters are taken by value because the routine outlives the call that started it. A failed
// load or a vanished source ends in onFail, a finished play in onPlay.
Routine SoundManagerBase::LoadAndPlay(AssetReference reference, Ref<AudioSource> source, bool autoPlay, std::function<void()> onPlay,
                                      std::function<void()> onFail) {
    auto hold = std::make_shared<Hold>();
    if (reference.IsValid()) {
        // The reference already has a load, so this play adds its own count to it instead of
        // loading again.
        hold->handle = Addressables::Acquire(reference.Handle());
        // Another play may have started the load this very frame.
        if (!hold->handle.IsDone()) co_await hold->handle;
    } else {
        hold->handle = reference.LoadAssetAsync<AudioClip>();
        co_await hold->handle;
    }
    AsyncOperationHandle<AudioClip> typed(hold->handle);
    AudioClipPtr clip = typed.Result();
    // The source is checked again here because it may have been destroyed while the load was
    // awaited.
    if (!hold->handle.IsValid() || hold->handle.Status() != OperationStatus::Succeeded || !clip || !source) {
        hold->Release();
        if (onFail) onFail();
        co_return;
    }
    AudioSource* src = source.Get();
    // Lets StopSound, StopMusic or a new track release the clip without waiting for this routine.
    holds_[src->GetInstanceID()] = hold;
    src->SetClip(clip);
    // Without autoPlay the clip stays held in holds_ and onPlay runs as soon as the clip is set.
    if (autoPlay) {
        src->Play();
        while (source && source->isPlaying()) co_await NextFrame();
        hold->Release();
        if (source) holds_.erase(source->GetInstanceID());
    }
    if (onPlay) onPlay();
}

void SoundManagerBase::ReleaseHold(const AudioSource* source) {
    if (!source) return;
    auto it = holds_.find(source->GetInstanceID());
    if (it == holds_.end()) return;
    it->second->Release();
    holds_.erase(it);
}

// Returns null when effects are off, the name is unknown or there is no clip. Otherwise the source
// comes back at once, usually before its clip has loaded, so callers can adjust it early.
AudioSource* SoundManagerBase::PlaySound(const std::string& name, const std::string& language, OnPlay onPlay) {
    InitSoundManager();
    if (!GetSoundStatus()) return nullptr;
    SoundPtr sound = GetAudioClip(name, language);
    if (!sound) return nullptr;  // nothing made for a sound that is not there
    ClipChoice choice = Choose(*sound);
    if (!choice.clip) return nullptr;
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetVolume(sound->volume);
    source->loop = sound->loop;
    source->ignoreListenerPause = sound->ignorePause;
    if (sound->mixer) source->SetOutputAudioMixerGroup(sound->mixer);
    if (onPlay) onPlay(choice.name);
    Ref<AudioSource> ref(source);
    bool loops = sound->loop;
    // After a failed load the source goes even if the sound loops, as it has nothing to play.
    auto destroy = [ref] {
        if (ref) Object::Destroy(ref.Get());
    };
    // The clip reference is copied into the routine, since a localised sound's record may be gone
    // once this function returns.
    StartCoroutine(LoadAndPlay(*choice.clip, ref, true, [ref, loops] {
        if (ref && !loops) Object::Destroy(ref.Get());
    }, destroy));
    return source;
}

// Only the name is used: the sound is looked up again in data, so changes made to a separate copy
// have no effect.
AudioSource* SoundManagerBase::PlaySound(const SoundBase& sound, const std::string& language, OnPlay onPlay) {
    return PlaySound(sound.name, language, std::move(onPlay));
}

// All calls share one source, so a new clip replaces the previous one instead of playing over it.
void SoundManagerBase::PlaySound(const AudioClipPtr& clip, float volume) {
    if (!clipSource) {
        clipSource = Ref<AudioSource>(gameObject()->AddComponent<AudioSource>());
        clipSource->playOnAwake = false;
    }
    clipSource->SetClip(clip);
    clipSource->SetVolume(volume);
    clipSource->Play();
}

void SoundManagerBase::StopSound(AudioSource* source) {
    if (!source || !source->IsAlive()) return;
    source->Stop();
    ReleaseHold(source);
    // Covers looping sources too, which the load routine leaves in place when playback ends.
    Object::Destroy(source, 0.5f);
}

void SoundManagerBase::PlayMusic(const std::string& name, bool next, bool autoPlay, bool donDestroy, OnLoad onLoad, std::function<void()> onLoaded) {
    InitSoundManager();
    if (!GetMusicStatus()) return;
    if (donDestroy && musicSource && musicSource->isPlaying()) return;  // the running music goes on
    // The object is static and reused, so donDestroy decides whether it survives scene loads only
    // when it is first made.
    if (!musicObject) {
        auto* go = GameObject::Create("Music");
        if (donDestroy) DontDestroyOnLoad(go);
        auto* src = go->AddComponent<AudioSource>();
        src->playOnAwake = false;
        musicObject = Ref<GameObject>(go);
        musicSource = Ref<AudioSource>(src);
    }
    if (!musicSource) return;
    SoundPtr sound = GetAudioClip(name, {});
    if (!sound) return;
    ClipChoice choice = Choose(*sound);
    if (!choice.clip) return;
    // Remembered so that ResetMusicVolume can undo a later SetMusicVolume.
    musicVolume = sound->volume;
    musicSource->SetVolume(sound->volume);
    musicSource->loop = sound->loop;
    if (sound->mixer) musicSource->SetOutputAudioMixerGroup(sound->mixer);
    // Called after the sound's own volume is set, so the callback can override it, as the
    // PlayMusic component does.
    if (onLoad) onLoad(choice.name, choice.url);
    // A new track lets go of the clip the music source held.
    ReleaseHold(musicSource.Get());
    // An old load still under way would otherwise put its clip on the source over the new one.
    musicLoadRoutine_.Stop();
    // Each track's onLoaded runs once: when its playback ends, or when a new track takes the
    // source from it; never for a clip that did not load.
    auto replaced = std::exchange(musicLoaded_, std::make_shared<std::function<void()>>(std::move(onLoaded)));
    // The routine keeps its own track's slot, because musicLoaded_ will point to another one after
    // the next PlayMusic.
    auto loaded = musicLoaded_;
    musicLoadRoutine_ = StartCoroutine(LoadAndPlay(*choice.clip, musicSource, autoPlay, [loaded] {
        // Emptied before the call, so the callback cannot run again even if it starts another
        // track itself.
        if (auto f = std::exchange(*loaded, nullptr)) f();
    }, [loaded] { *loaded = nullptr; }));
    if (next && autoPlay) {
        nextMusicRoutine_.Stop();
        nextMusicRoutine_ = StartCoroutine(WaitAndPlayNextMusic(name, donDestroy, onLoad));
    }
    // Run last, so the old track's callback finds the new track fully set up and may call
    // PlayMusic itself.
    if (replaced)
        if (auto f = std::exchange(*replaced, nullptr)) f();
}

void SoundManagerBase::PlayMusic(const SoundBase& sound, bool next, bool autoPlay, bool dontDestroy, OnLoad onLoad, std::function<void()> onLoaded) {
    PlayMusic(sound.name, next, autoPlay, dontDestroy, std::move(onLoad), std::move(onLoaded));
}

// Checks every two seconds, so a gap of up to that long can separate two clips. It asks for the
// same sound again, and Choose then supplies the next clip.
Routine SoundManagerBase::WaitAndPlayNextMusic(std::string name, bool donDestroy, OnLoad onLoad) {
    for (;;) {
        co_await WaitForSeconds(2.0f);
        // Not playing covers ended, stopped and paused alike.
        if (musicSource && !musicSource->isPlaying()) {
            if (musicSource->isPaused()) musicSource->Stop();
            PlayMusic(name, true, true, donDestroy, onLoad, nullptr);
            // PlayMusic starts a new watcher for the new clip, so this one ends.
            co_return;
        }
    }
}

// Keeps the music object for the next track. The watcher has to stop as well, or it would take the
// silence for the end of a clip and start another.
void SoundManagerBase::StopMusic() {
    if (!musicSource) return;
    musicSource->Stop();
    // Only the music's own routines: stopping every routine would strand the effects' holds.
    nextMusicRoutine_.Stop();
    musicLoadRoutine_.Stop();
    musicLoaded_.reset();  // stopped music ends with its routines, as stopping all of them would
    ReleaseHold(musicSource.Get());
}

void SoundManagerBase::PauseMusic() {
    if (musicSource) musicSource->Pause();
}

void SoundManagerBase::ResumeMusic() {
    if (musicSource && !musicSource->isPlaying()) musicSource->Play();
}

void SoundManagerBase::SetMusicVolume(float value) {
    if (musicSource) musicSource->SetVolume(value);
}

void SoundManagerBase::ResetMusicVolume() {
    // Zero means no track has set a volume yet, and the source is left alone.
    if (musicSource && musicVolume > 0) musicSource->SetVolume(musicVolume);
}

void SoundManagerBase::SetLanguage(const std::string& code) {
    languageCode = code;
    // Every sound starts a new round after a language change; whatever is playing goes on
    // unchanged.
    playedRandomClips_.clear();
    clipOrder_.clear();
}

} // namespace Utilities::Audio
