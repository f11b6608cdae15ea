/*
 * Tests playback in two ways: letting engine time pass and reading a source's position, or mixing
 * frames by hand and reading the sample values. Clips are made in memory as constant tones or
 * ramps, so each expected value can be worked out from volume, group gain, distance, pitch and
 * sample rate. A mix by hand also moves the playing sources forward, so it uses up part of their
 * clips.
 */
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// A constant value lets a test read the gain from a mixed sample wherever in the clip it falls.
// The length is cut to whole frames before it is multiplied by the channels, so one second of
// stereo at 48000 is 96000 values.
AudioClipPtr Tone(float seconds, float value = 0.5f, int rate = 48000, int channels = 1) {
    return std::make_shared<AudioClip>("tone", channels, rate, std::vector<float>(static_cast<size_t>(seconds * rate) * channels, value));
}

class AudioTest : public RoadvexTest::EngineTest {
protected:
    AudioSource* Source(AudioClipPtr clip) {
        auto* go = GameObject::Create("Speaker");
        auto* s = go->AddComponent<AudioSource>();
        // Switched off before a clip is set, so that sound starts only with Play.
        s->playOnAwake = false;
        s->SetClip(std::move(clip));
        return s;
    }
    // One mixed frame (left channel) of everything playing.
    static float Sample() {
        // A mixed frame is two floats, left and right, so one frame fills this array.
        float out[2];
        AudioSystem::Mix(out, 1);
        return out[0];
    }
};

TEST_F(AudioTest, OnTheNullDeviceAClipEndsOnTimeForItsPitch) {
    struct Case { float pitch; float endsAfter; };
    for (Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
        SCOPED_TRACE(c.pitch);
        // Each pitch starts with a fresh engine, so a source from the previous case can't play
        // along.
        Runtime::Reset();
        auto* s = Source(Tone(1.0f));
        s->SetPitch(c.pitch);
        s->Play();
        // A clip lasts its length divided by the pitch: one second at pitch 2 ends after 0.5. The
        // checks sit 0.05 s on either side, here at 0.45 and 0.55.
        Seconds(c.endsAfter - 0.05f);
        EXPECT_TRUE(s->isPlaying());
        Seconds(0.1f);
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioTest, PitchZeroHoldsStillAndLoopGoesRound) {
    auto* still = Source(Tone(0.2f));
    // At pitch 0 the position doesn't move, so the end isn't reached and the source goes on
    // counting as playing.
    still->SetPitch(0);
    still->Play();
    auto* looping = Source(Tone(0.2f));
    looping->loop = true;
    looping->Play();
    // Five times the clip's length, so the looping source must have wrapped round.
    Seconds(1.0f);
    EXPECT_TRUE(still->isPlaying());
    EXPECT_EQ(still->time(), 0.0f);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_LT(looping->time(), 0.2f);
}

TEST_F(AudioTest, PlayResumesAPausedSourceAndStopRewinds) {
    auto* s = Source(Tone(2.0f));
    s->Play();
    Seconds(0.5f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Seconds(0.5f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // The half second spent paused must not count, or the position would be near 1.0.
    EXPECT_NEAR(s->time(), 0.5f, 0.02f) << "went on where it stopped";
    s->Stop();
    EXPECT_EQ(s->time(), 0.0f);
    s->Play();
    Seconds(0.25f);
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
}

TEST_F(AudioTest, ListenerPauseHoldsAllButSourcesThatIgnoreIt) {
    auto* game = Source(Tone(2.0f));
    auto* menu = Source(Tone(2.0f));
    menu->ignoreListenerPause = true;
    game->Play();
    menu->Play();
    AudioListener::SetPause(true);
    Seconds(0.5f);
    // The position stands still although isPlaying stays true, so a listener pause can't be seen
    // from isPlaying.
    EXPECT_NEAR(game->time(), 0.0f, 0.02f);
    EXPECT_NEAR(menu->time(), 0.5f, 0.02f);
    EXPECT_TRUE(game->isPlaying()) << "paused by the listener, still playing";
    AudioListener::SetPause(false);
    Seconds(0.5f);
    EXPECT_NEAR(game->time(), 0.5f, 0.02f);
}

TEST_F(AudioTest, VolumeClampsAndMixerGroupsApplyTheirDecibels) {
    auto mixer = AudioMixer::CreateDefault();
    auto* s = Source(Tone(1.0f, 0.5f));
    s->SetVolume(3.0f);
    EXPECT_EQ(s->volume(), 1.0f);
    s->SetVolume(-1.0f);
    EXPECT_EQ(s->volume(), 0.0f);
    s->SetVolume(1.0f);
    s->SetOutputAudioMixerGroup(mixer->FindGroup("effects"));
    s->Play();
    EXPECT_NEAR(Sample(), 0.5f, 1e-4f);
    struct Case { float dB; float gain; };
    // Gain is 10^(dB/20): -6.0206 gives 0.5 and -40 gives 0.01. At -80 the formula gives 0.0001,
    // and half of that lies within the tolerance around 0.
    for (Case c : {Case{-80, 0}, Case{-6.0206f, 0.5f}, Case{-40, 0.01f}, Case{0, 1}}) {
        ASSERT_TRUE(mixer->SetFloat("effects", c.dB));
        EXPECT_NEAR(Sample(), 0.5f * c.gain, 1e-4f) << c.dB;
    }
    mixer->SetFloat("Master", -80);  // not exposed: ignored
    EXPECT_NEAR(Sample(), 0.5f, 1e-4f);
    // Starts at 5 to show that a failed read sets the value to 0 and doesn't leave it alone.
    float v = 5;
    EXPECT_FALSE(mixer->GetFloat("missing", v));
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(mixer->SetFloat("missing", -10));
    EXPECT_EQ(mixer->FindGroup("nope"), nullptr);
}

TEST_F(AudioTest, DistanceAttenuatesASpatialSource) {
    auto* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    auto* s = Source(Tone(1.0f, 0.5f));
    s->transform()->SetPosition({0, 0, 10});
    s->spatialBlend = 1.0f;
    s->Play();
    // At 10 units the gain is 1/10, so 0.5 becomes 0.05.
    EXPECT_NEAR(Sample(), 0.05f, 1e-4f);
    s->transform()->SetPosition({0, 0, 600});
    // Falling off by distance alone would leave 0.5/600, about 0.0008, which is over the
    // tolerance. At this range the source has to be silent.
    EXPECT_NEAR(Sample(), 0.0f, 1e-6f);
    // Without spatial blend the distance no longer counts, though the source is still 600 units
    // away.
    s->spatialBlend = 0;
    EXPECT_NEAR(Sample(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, ResamplesAClipAtAnotherRate) {
    // A ramp at 24 kHz played at 48 kHz: every second output frame falls between two samples.
    std::vector<float> ramp(2400);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 10000.0f;
    auto* s = Source(std::make_shared<AudioClip>("ramp", 1, 24000, ramp));
    s->Play();
    std::vector<float> out(8);
    AudioSystem::Mix(out.data(), 4);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    // Index 2 is the left side of the second frame, at clip position 0.5: halfway between 0 and
    // 0.0001 is 0.00005.
    EXPECT_NEAR(out[2], 0.00005f, 1e-6f);
    EXPECT_NEAR(out[4], 0.0001f, 1e-6f);
    EXPECT_EQ(out[0], out[1]) << "mono goes to both sides";
}

TEST_F(AudioTest, WavRoundTripsAndBrokenDataIsRefusedWithALogLine) {
    std::vector<float> stereo = {0.5f, -0.5f, 0.25f, -0.25f};
    auto clip = AudioClip::Decode("x", AudioClip::EncodeWav(stereo, 2, 22050));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // Counts per channel: four values in two channels make 2.
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_NEAR(clip->data()[1], -0.5f, 1e-3f);

    LogCapture log;
    auto bytes = AudioClip::EncodeWav(stereo, 2, 22050);
    // No data, a bare tag, a header cut after 20 bytes, and an Ogg tag with nothing useful behind
    // it.
    std::vector<std::vector<uint8_t>> broken = {{}, {'R', 'I', 'F', 'F'}, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20), {'O', 'g', 'g', 'S', 0, 0}};
    // Byte 22 is the low byte of the channel count in a WAV header, so 2 becomes 0. The cut copy
    // above was taken before this change.
    bytes[22] = 0;  // zero channels
    broken.push_back(bytes);
    for (auto& b : broken) EXPECT_EQ(AudioClip::Decode("bad", b), nullptr);
    EXPECT_EQ(log.Count("Audio clip bad could not be read"), broken.size());
}

TEST_F(AudioTest, PlayOnAwakeAndDisablingStops) {
    auto* go = GameObject::Create("Horn");
    // Inactive while it is set up, so that the source wakes only after it has a clip to play.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(Tone(1.0f));
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // The system must have let go of the source as well, not just the source report itself
    // stopped.
    EXPECT_EQ(AudioSystem::playingCount(), 0);
}

} // namespace

namespace {

TEST_F(AudioTest, NegativePitchPlaysBackwardsFromTheEnd) {
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100.0f;
    auto* s = Source(std::make_shared<AudioClip>("ramp", 1, 48000, ramp));
    s->SetPitch(-1);
    s->Play();
    // 120 stereo frames for a clip of 100, so the last 20 lie beyond the clip's start.
    std::vector<float> out(2 * 120);
    AudioSystem::Mix(out.data(), 120);
    // Playing backwards begins at the last sample, 99/100 = 0.99, and the next is 0.98.
    EXPECT_NEAR(out[0], 0.99f, 1e-4f);
    EXPECT_NEAR(out[2], 0.98f, 1e-4f);
    EXPECT_FALSE(s->isPlaying()) << "ran off the start";
    EXPECT_EQ(out[2 * 110], 0.0f);
}

} // namespace
