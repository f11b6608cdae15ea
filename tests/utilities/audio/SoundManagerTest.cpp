/*
 * Checks how SoundManagerBase picks clips, loads them, counts their references and ends playback,
 * using short WAV files written on the spot. SetUp catalogues those files and gives the manager a
 * shared sound list, which Add fills and PlaySound or PlayMusic reads. Clip choice and the onPlay
 * callback of an effect happen inside the call, so PlayTimes needs no frames; loading, playing and
 * destruction need time on the virtual clock. A last test, outside the fixture, loads generated
 * clips through their provider.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/audio/PlayMusic.h"
#include "utilities/audio/PlaySound.h"
#include "utilities/audio/SoundManagerBase.h"
#include "utilities/core/ScratchAssets.h"

using namespace Engine;
using namespace Utilities::Audio;
using Engine::Assets::Addressables;
using Engine::Assets::AssetReference;

namespace {

class SoundManagerTest : public RoadvexTest::EngineTest {
protected:
    // Members are built before SetUp runs and destroyed after TearDown, so folder and assets exist
    // during both runtime resets.
    RoadvexTest::TempDataFolder prefs;
    RoadvexTest::ScratchAssets assets{RoadvexTest::kDebugLogOn};
    SoundManagerBase* manager = nullptr;
    // Shared by pointer: a test can hand the same list to a second manager, and a sound added
    // later is seen too.
    std::shared_ptr<SoundDataBase> data = std::make_shared<SoundDataBase>();

    void SetUp() override {
        EngineTest::SetUp();
        Addressables::ClearCatalogue();
        std::filesystem::create_directories(Resources::Root() + "/Audio");
        for (auto [name, seconds] : {std::pair{"a", 0.1f}, {"b", 0.1f}, {"c", 0.1f}, {"long", 3.0f}, {"track", 0.5f}}) {
            // A constant level will do, as the tests depend on the length alone: 0.1 s at 8000
            // samples a second makes 800 samples, and the 3 s clip 24000.
            auto bytes = AudioClip::EncodeWav(std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f), 1, 8000);
            std::ofstream(Resources::Root() + "/Audio/" + name + ".wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            Addressables::AddEntry({std::string("clip-") + name, "AudioClip", std::string("Audio/") + name});
        }
        // Catalogued but with no file behind it, so the key is known and the load itself fails.
        Addressables::AddEntry({"clip-missing", "AudioClip", "Audio/nothing-here"});
        manager = GameObject::Create("Sounds")->AddComponent<SoundManagerBase>();
        manager->data = data;
    }
    void TearDown() override {
        Addressables::ClearCatalogue();
        EngineTest::TearDown();
    }
    SoundPtr Add(const std::string& name, std::vector<std::string> keys, bool random = false, bool loop = false) {
        auto s = std::make_shared<SoundBase>();
        s->name = name;
        s->randomPlay = random;
        s->loop = loop;
        for (auto& k : keys) {
            s->clips.emplace_back(k);
            // names runs parallel to clips and supplies the text passed to onPlay, which lets the
            // tests compare played keys.
            s->names.push_back(k);
        }
        data->sounds.push_back(s);
        return s;
    }
    // onPlay fills a local, so this relies on the callback running within PlaySound. A play that
    // makes nothing adds no entry, so the size of the result counts the plays that went through.
    std::vector<std::string> PlayTimes(const std::string& name, int n) {
        std::vector<std::string> got;
        for (int i = 0; i < n; ++i) manager->PlaySound(name, "", [&](const std::string& clip) { got.push_back(clip); });
        return got;
    }
};

TEST_F(SoundManagerTest, InTurnPlaysZeroOneTwoZeroOne) {
    Add("Steps", {"clip-a", "clip-b", "clip-c"});
    EXPECT_EQ(PlayTimes("Steps", 5), (std::vector<std::string>{"clip-a", "clip-b", "clip-c", "clip-a", "clip-b"}));
}

TEST_F(SoundManagerTest, RandomUsesEachClipOncePerRoundAndLogsTheNewRound) {
    Add("Thunder", {"clip-a", "clip-b", "clip-c"}, true);
    LogCapture log;
    auto first = PlayTimes("Thunder", 3);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"clip-a", "clip-b", "clip-c"}));
    // A full round is not cleaned when it fills but at the next play, which then is the first
    // entry of the new round.
    EXPECT_EQ(log.Count("Thunder random sounds Cleaned."), 0u);
    PlayTimes("Thunder", 1);
    EXPECT_EQ(log.Count("Thunder random sounds Cleaned."), 1u);
    EXPECT_EQ(manager->playedRandomClips().size(), 1u);
}

TEST_F(SoundManagerTest, ARoundOrTurnSurvivesAShrunkenClipList) {
    auto s = Add("Shrinks", {"clip-a", "clip-b", "clip-c"});
    auto r = Add("ShrinksToo", {"clip-a", "clip-b", "clip-c"}, true);
    // Two plays leave the turn at index 2 and the round with two used clips. Against one remaining
    // clip, 2 modulo 1 gives 0, and two used clips out of one force a new round.
    PlayTimes("Shrinks", 2);
    PlayTimes("ShrinksToo", 2);
    s->clips.resize(1);
    r->clips.resize(1);
    EXPECT_EQ(PlayTimes("Shrinks", 2).size(), 2u) << "index taken modulo the count";
    EXPECT_EQ(PlayTimes("ShrinksToo", 2).size(), 2u) << "a round with more plays than clips is cleared";
}

TEST_F(SoundManagerTest, EmptyUnknownAndSwitchedOffSoundsMakeNothing) {
    Add("Silent", {});
    LogCapture log;
    EXPECT_EQ(manager->PlaySound("Silent"), nullptr);
    EXPECT_TRUE(log.Contains("Silent has no clips"));
    EXPECT_EQ(manager->PlaySound("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("SoundNope Not Found!"));
    Add("Click", {"clip-a"});
    manager->SoundStatus(false);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundStatus", 1), 0);
    EXPECT_EQ(manager->PlaySound("Click"), nullptr);
    // Sources sit on the manager's own object; the refused plays must not leave one behind.
    EXPECT_EQ(manager->GetComponents<AudioSource>().size(), 0u);
    manager->SoundStatus(true);
    EXPECT_NE(manager->PlaySound("Click"), nullptr);
}

TEST_F(SoundManagerTest, AnEffectLoadsPlaysReleasesAndGoes) {
    Add("Click", {"clip-a"});
    AudioSource* src = manager->PlaySound("Click");
    ASSERT_NE(src, nullptr);
    Ref<AudioSource> ref(src);
    AssetReference& clip = data->sounds[0]->clips[0];
    Frames(2);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(clip.Handle().ReferenceCount(), 1);
    // The clip lasts 0.1 s, so 0.3 s leaves time for the clean-up after it.
    Seconds(0.3f);
    EXPECT_FALSE(ref) << "a played-out effect source is destroyed";
    EXPECT_FALSE(clip.IsValid()) << "and its clip released";
}

TEST_F(SoundManagerTest, TwoPlaysOfOneClipHoldAndReleaseOnceEach) {
    Add("Horn", {"clip-long"});
    AssetReference& clip = data->sounds[0]->clips[0];
    AudioSource* first = manager->PlaySound("Horn");
    AudioSource* second = manager->PlaySound("Horn");  // the same frame: the load is still pending
    Frames(2);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(clip.Handle().ReferenceCount(), 2);
    manager->StopSound(first);
    EXPECT_EQ(clip.Handle().ReferenceCount(), 1);
    Frames(5);  // the first play's routine ends; it must not release again
    EXPECT_EQ(clip.Handle().ReferenceCount(), 1);
    EXPECT_TRUE(second->isPlaying());
    manager->StopSound(second);
    // Forty frames are two thirds of a second, far less than the 3 s clip, so the release comes
    // from StopSound and not from the clip running out.
    Frames(40);
    EXPECT_FALSE(clip.IsValid());
}

TEST_F(SoundManagerTest, AFailedLoadDestroysTheSourceAndSkipsOnPlay) {
    Add("Broken", {"clip-missing"});
    bool played = false;
    AudioSource* src = manager->PlaySound("Broken", "", [&](const std::string&) { played = true; });
    played = false;  // onPlay runs before loading; it must not run again at the end
    Ref<AudioSource> ref(src);
    Frames(3);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(played);
    EXPECT_FALSE(data->sounds[0]->clips[0].IsValid());
}

TEST_F(SoundManagerTest, LocalisedSoundsFollowTheLanguageAndFallBackToTheFirstEntry) {
    auto s = Add("Voice", {});
    s->localization = true;
    // The names en-a and en-b show which entry was used, since onPlay reports names and not keys.
    s->localizations.push_back({"EN", {AssetReference("clip-a"), AssetReference("clip-b")}, {"en-a", "en-b"}, {}});
    s->localizations.push_back({"DE", {AssetReference("clip-c")}, {"de-c"}, {}});
    EXPECT_EQ(PlayTimes("Voice", 1), std::vector<std::string>{"en-a"});
    manager->SetLanguage("DE");
    // A turn index counts within one language's clips, so a change of language starts the order
    // afresh.
    EXPECT_TRUE(manager->clipOrder().empty());
    EXPECT_EQ(PlayTimes("Voice", 2), (std::vector<std::string>{"de-c", "de-c"}));
    manager->SetLanguage("FR");
    // FR has no entry, so the first one, EN, is used, with its two clips in turn.
    EXPECT_EQ(PlayTimes("Voice", 2), (std::vector<std::string>{"en-a", "en-b"}));
    EXPECT_EQ(manager->GetAudioClip("Voice")->ignorePause, true);
}

TEST_F(SoundManagerTest, MusicSurvivesASceneLoadAndIsLeftAloneWhenStartedAgain) {
    SceneManager::RegisterScene(50, "SoundA", [](Scene&) {});
    SceneManager::RegisterScene(51, "SoundB", [](Scene&) {});
    SceneManager::LoadScene("SoundA");
    manager = GameObject::Create("Sounds")->AddComponent<SoundManagerBase>();
    manager->data = data;
    Add("Theme", {"clip-long"}, false, true);
    manager->PlayMusic("Theme", false, true, true);
    Frames(2);
    ASSERT_TRUE(SoundManagerBase::musicSource);
    EXPECT_TRUE(SoundManagerBase::musicSource->isPlaying());
    SceneManager::LoadScene("SoundB");
    Frames(2);
    ASSERT_TRUE(SoundManagerBase::musicSource) << "the Music object outlives the scene";
    EXPECT_TRUE(SoundManagerBase::musicSource->isPlaying());
    float t = SoundManagerBase::musicSource->time();
    // musicSource is static, so a second manager finds the running music of the first.
    auto* again = GameObject::Create("Sounds")->AddComponent<SoundManagerBase>();
    again->data = data;
    again->PlayMusic("Theme", false, true, true);
    EXPECT_GE(SoundManagerBase::musicSource->time(), t) << "the running music goes on";
    again->MusicStatus(false);
    EXPECT_FALSE(SoundManagerBase::musicSource->isPlaying());
    again->PlayMusic("Theme", false, true, true);
    Frames(2);
    EXPECT_FALSE(SoundManagerBase::musicSource->isPlaying()) << "music switched off plays nothing";
}

TEST_F(SoundManagerTest, TheWatcherStartsTheNextTrackWhenMusicEndsOrIsPaused) {
    Add("Radio", {"clip-track", "clip-long"});
    std::vector<std::string> tracks;
    manager->PlayMusic("Radio", true, true, false, [&](const std::string& n, const std::string&) { tracks.push_back(n); });
    Seconds(2.1f);  // the 0.5 s track ended; the watcher looks every 2 s
    EXPECT_EQ(tracks, (std::vector<std::string>{"clip-track", "clip-long"}));
    Frames(2);
    manager->PauseMusic();
    // The 3 s clip began at about 2 s and the watcher's next look comes at about 4 s, so it cannot
    // have run out by then; the third start comes from the pause.
    Seconds(2.1f);
    EXPECT_EQ(tracks.size(), 3u) << "a paused source counts as ended";
    Frames(2);
    EXPECT_TRUE(SoundManagerBase::musicSource->isPlaying());
}

TEST_F(SoundManagerTest, EveryTrackHearsOnceThatItsPlaybackEnded) {
    Add("Long", {"clip-long"});
    Add("Short", {"clip-track"});
    Add("Broken", {"clip-missing"});
    int longEnded = 0, shortEnded = 0, brokenEnded = 0;
    manager->PlayMusic("Long", false, true, false, nullptr, [&] { ++longEnded; });
    Frames(3);
    EXPECT_EQ(longEnded, 0) << "still playing";
    manager->PlayMusic("Short", false, true, false, nullptr, [&] { ++shortEnded; });
    // Reported inside the PlayMusic call itself; no frame has run in between.
    EXPECT_EQ(longEnded, 1) << "the new track ended the old one's playback";
    Seconds(1.0f);
    EXPECT_EQ(shortEnded, 1);
    manager->PlayMusic("Broken", false, true, false, nullptr, [&] { ++brokenEnded; });
    Frames(3);
    // Starting a track after the failed one would report an end for Broken if the manager took it
    // as played. This play passes no callback, so shortEnded stays at 1 unless an old callback is
    // wrongly kept.
    manager->PlayMusic("Short", false, true, false);
    Seconds(1.0f);
    EXPECT_EQ(brokenEnded, 0) << "a clip that never loaded never played";
    EXPECT_EQ(longEnded, 1);
    EXPECT_EQ(shortEnded, 1);
}

TEST_F(SoundManagerTest, ThePlaySoundComponentPlaysWhileEnabled) {
    auto loop = Add("Engine", {"clip-a"}, false, true);
    auto* go = GameObject::Create("Car");
    // Kept inactive until sound is set, because the component starts playing when it is enabled.
    go->SetActive(false);
    auto* ps = go->AddComponent<PlaySound>();
    ps->sound = loop;
    go->SetActive(true);
    ASSERT_TRUE(ps->source);
    Seconds(0.5f);
    EXPECT_TRUE(ps->source->isPlaying()) << "a looping sound goes on";
    go->SetActive(false);
    Frames(3);
    EXPECT_FALSE(ps->source->isPlaying());
    EXPECT_FALSE(loop->clips[0].IsValid());
}

TEST_F(SoundManagerTest, ThePlayMusicComponentStartsAfterItsDelayAtItsVolume) {
    auto theme = Add("Theme", {"clip-long"});
    // Differs from the component's 0.3, so the check below shows that the component's volume wins.
    theme->volume = 1.0f;
    auto* pm = GameObject::Create("Menu")->AddComponent<PlayMusic>();
    pm->music = theme;
    pm->delay = 0.5f;
    pm->volume = 0.3f;
    // 0.3 s lies before the 0.5 s delay; the further 0.4 s makes 0.7 s, which is past it.
    Seconds(0.3f);
    EXPECT_FALSE(SoundManagerBase::musicSource);
    Seconds(0.4f);
    ASSERT_TRUE(SoundManagerBase::musicSource);
    EXPECT_FLOAT_EQ(SoundManagerBase::musicSource->volume(), 0.3f);
    pm->Stop();
    EXPECT_FALSE(SoundManagerBase::musicSource->isPlaying());
}

} // namespace

namespace {

TEST(SoundAssets, TheGeneratedClipsAreAddressableAndDecode) {
    Runtime::Reset();
    Addressables::ClearCatalogue();
    // The catalogue is empty here, so the addresses rest on this provider, which has to be
    // registered before the first load.
    SoundManagerBase::RegisterClipProvider();
    for (const char* name : {"EngineLoop", "GearChange", "BrakeSqueal", "Skid", "Nitro", "Horn", "Crash", "Click", "CashShot", "CashLoop", "MusicDrive", "MusicMenu"}) {
        SCOPED_TRACE(name);
        auto h = Addressables::LoadAssetAsync<AudioClip>(std::string("Audio/") + name);
        Runtime::Run(2);
        auto clip = h.Result();
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.04f);
        Addressables::Release(h);
    }
    Addressables::ClearCatalogue();
    Runtime::Reset();
}

} // namespace
