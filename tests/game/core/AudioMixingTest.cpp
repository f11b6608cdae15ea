/*
 * Checks how mixer levels follow from the scene's factors, the player's saved volumes and the
 * pause. The tests set values on the scene component or the live wallet, call SetNow or SetPause,
 * and read the result back from the mixer in decibels. A level v between 0 and 1 becomes 80 * v -
 * 80, so 1 is 0 dB and 0 is -80 dB. Changing a value does nothing by itself: the mixer moves when
 * one of those calls writes to it.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/AudioSourceX.h"
#include "game/core/MnAudio.h"
#include "game/core/MnMixer.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/MnTime.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class AudioMixingTest : public RoadvexTest::EngineTest {
protected:
    std::shared_ptr<AudioMixer> mixer;
    MnSceneAudio* scene = nullptr;
    RoadvexTest::TempDataFolder dir;
    MnPlayer* wallet = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Audio");
        mixer = AudioMixer::CreateDefault();
        // Kept inactive while it is put together, so that the mixer is assigned and setOnStart is
        // off before the components wake. Otherwise the scene could write levels before a test has
        // set its own.
        go->SetActive(false);
        go->AddComponent<MnMixer>()->audioMixer = mixer;
        scene = go->AddComponent<MnSceneAudio>();
        scene->setOnStart = false;
        go->SetActive(true);
        // The live wallet manager's volumes count; its start-up load runs first.
        Player::ForgetCache();
        wallet = MnPlayer::ins();
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Cleared last, so that a record cached while the engine is torn down does not reach the
        // next test.
        Player::ForgetCache();
    }
    float dB(const char* p) const { return mixer->GetFloat(p); }
};

TEST_F(AudioMixingTest, SceneFactorsTimesPlayerVolumesBecomeDecibels) {
    scene->music = 0.5f;
    wallet->playerSave.music = 1.0f;
    wallet->playerSave.effects = 0.8f;
    scene->objects = 0.25f;
    scene->ui = 1.0f;
    scene->SetNow(false);
    // 0.5 * 1.0 gives 80 * 0.5 - 80 = -40, and effects at 0.8 give -16. Objects do not follow the
    // effects volume: 0.25 gives -60, where 0.25 * 0.8 would give -64.
    EXPECT_FLOAT_EQ(dB("music"), -40.0f);
    EXPECT_NEAR(dB("effects"), -16.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dB("objects"), -60.0f);
    EXPECT_FLOAT_EQ(dB("ui"), 0.0f);
    // A marker value: a full SetNow would put the effects back to -16, so finding -5 afterwards
    // shows that SetNow(true) touches the music alone.
    mixer->SetFloat("effects", -5);
    scene->music = 1;
    scene->SetNow(true);
    EXPECT_FLOAT_EQ(dB("music"), 0.0f);
    EXPECT_FLOAT_EQ(dB("effects"), -5.0f) << "only the music";
}

TEST_F(AudioMixingTest, MutedMusicSilencesTheMixerAndSwitchesTheMusicPlayerOff) {
    auto* go = GameObject::Create("MnAudio");
    go->SetActive(false);
    auto* audio = go->AddComponent<MnAudio>();
    auto* src = go->AddComponent<AudioSource>();
    src->playOnAwake = false;
    audio->musicSource = Ref<AudioSourceX>(go->AddComponent<AudioSourceX>());
    // 24000 samples at 8000 a second last 3 s, longer than the 2.5 s waited below, so the silence
    // there is not just the clip reaching its end.
    audio->musics = {std::make_shared<AudioClip>("a", 1, 8000, std::vector<float>(24000, 0.1f))};
    go->SetActive(true);
    Frames(2);
    EXPECT_TRUE(src->isPlaying()) << "the loop picks a track at once";
    wallet->playerSave.music = 0;
    scene->SetNow(false);
    EXPECT_FLOAT_EQ(dB("music"), -80.0f);
    EXPECT_FALSE(src->enabled());
    Seconds(2.5f);
    EXPECT_FALSE(src->isPlaying());
    wallet->playerSave.music = 1;
    scene->SetNow(true);
    // The music loop is not woken by the new volume but finds it on its own round, so the test
    // allows it a little over a second.
    Seconds(1.1f);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioMixingTest, SetMixerWithoutAManagerChangesNothing) {
    // Takes the manager made in SetUp away, so the static call finds none and must return without
    // an error or a log line.
    Runtime::Reset();
    LogCapture log;
    MnMixer::SetMixer("music", 0.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioMixingTest, ThePauseWritesMusicAndObjectsLevels) {
    scene->music = 0.5f;
    scene->objects = 0.5f;
    wallet->playerSave.music = 1;
    // While paused, the music drops the scene's factor of 0.5 and plays at the player's volume of
    // 1, and the objects go silent. Ending the pause brings the scene's factor back: 0.5 gives -40
    // for both.
    MnTime::SetPause(true, false);
    EXPECT_FLOAT_EQ(dB("music"), 0.0f) << "the pause menu plays at the player's setting";
    EXPECT_FLOAT_EQ(dB("objects"), -80.0f);
    MnTime::SetPause(false, false);
    EXPECT_FLOAT_EQ(dB("music"), -40.0f);
    EXPECT_FLOAT_EQ(dB("objects"), -40.0f);
}

} // namespace
