/*
 * Drives the weather effects component through weather, camera and sound changes and checks which
 * entry shows, how fast it emits and where its sound goes. SetUp fills four entries under an
 * inactive root and then wakes it. Tests call SetEffect and step time against a one-second fade,
 * reading entries back through Shown, Rate and Sound. The last test hangs a lightning component
 * under the same root and stops it in the middle of a flash.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "game/environment/TOD_Lightning.h"
#include "game/environment/TOD_WeatherEffects.h"
#include "support/EngineFixture.h"
#include "utilities/audio/PlaySound.h"

using namespace Engine;
using namespace Game;

namespace {

// Entries: A (Rainy, Light), B (Rainy, Heavy), C (Snowy, Heavy), N (Sunny, None), each with one
// system at full rate 100 and a sound.
class WeatherEffectsTest : public RoadvexTest::EngineTest {
protected:
    TOD_WeatherEffects* fx = nullptr;
    std::shared_ptr<AudioMixer> mixer = AudioMixer::CreateDefault();
    // Used as indices into fx->effects, so the order must match the pairs in SetUp.
    enum { A, B, C, N };

    void SetUp() override {
        EngineTest::SetUp();
        auto* root = GameObject::Create("Effects");
        // The entries must be complete before the component wakes, because the rate of 100 set
        // below is what it records as each system's full rate.
        root->SetActive(false);
        fx = root->AddComponent<TOD_WeatherEffects>();
        // With a fade of one second, a step of 1.1 s finishes it and a step of 0.5 s lands in the
        // middle.
        fx->effectFadeTime = 1;
        fx->interiorMixer = mixer->FindGroup("effects");
        fx->exteriorMixer = mixer->FindGroup("objects");
        std::pair<WeatherType, ParticleType> pairs[] = {{WeatherType::Rainy, ParticleType::Light}, {WeatherType::Rainy, ParticleType::Heavy},
                                                        {WeatherType::Snowy, ParticleType::Heavy}, {WeatherType::Sunny, ParticleType::None}};
        for (auto [w, p] : pairs) {
            WeatherEffect e;
            e.weather = w;
            e.particleType = p;
            auto* obj = GameObject::Create("Particles", root->transform());
            obj->AddComponent<Utilities::Audio::PlaySound>();
            auto* ps = obj->AddComponent<ParticleSystem>();
            ps->emission.rateOverTime = 100;
            e.particleObject.Reset(obj);
            e.particleSystems.emplace_back(ps);
            e.interiorObjects.emplace_back(GameObject::Create("Drops", root->transform()));
            e.exteriorObjects.emplace_back(GameObject::Create("Mist", root->transform()));
            fx->effects.push_back(std::move(e));
        }
        fx->SetSound(true);
        root->SetActive(true);
    }
    bool Shown(int i) const { return fx->effects[i].particleObject->activeSelf(); }
    // The live rate, which the fades change; the recorded full rate is in particleEmissions.
    float Rate(int i) const { return fx->effects[i].particleSystems[0]->emission.rateOverTime; }
    Utilities::Audio::PlaySound* Sound(int i) const { return fx->effects[i].particleObject->GetComponent<Utilities::Audio::PlaySound>(); }
};

TEST_F(WeatherEffectsTest, FirstCallShowsOnlyTheMatchingEntryAndFadesItIn) {
    ASSERT_TRUE(fx->interiorMixer && fx->exteriorMixer && fx->interiorMixer != fx->exteriorMixer);
    EXPECT_EQ(fx->effects[A].particleEmissions, std::vector<float>{100});
    fx->SetEffect(WeatherType::Rainy, ParticleType::Light);
    EXPECT_TRUE(Shown(A));
    for (int i : {B, C, N}) EXPECT_FALSE(Shown(i));
    // The entry is shown at once but starts from a rate of zero, so no burst appears before the
    // fade.
    EXPECT_FLOAT_EQ(Rate(A), 0);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Rate(A), 100);
    EXPECT_TRUE(Sound(A)->enabled());
    // No camera change has been reported yet, and the sound starts on the exterior group.
    EXPECT_EQ(Sound(A)->mixerGroup, fx->exteriorMixer);
}

TEST_F(WeatherEffectsTest, ChangesFadeTheOldEntryOutAndHideIt) {
    fx->SetEffect(WeatherType::Rainy, ParticleType::Light);
    Seconds(1.1f);
    fx->SetEffect(WeatherType::Rainy, ParticleType::Heavy);  // A -> B
    // The old sound is off at once, while its particles are still fading.
    EXPECT_FALSE(Sound(A)->enabled());
    Seconds(0.5f);
    // Halfway through, A must be strictly between its two ends, which rules out both a jump to
    // zero and a fade that never began.
    EXPECT_GT(Rate(A), 0);
    EXPECT_LT(Rate(A), 100);
    Seconds(0.6f);
    EXPECT_FALSE(Shown(A));
    EXPECT_TRUE(Shown(B));
    EXPECT_FLOAT_EQ(Rate(B), 100);
}

TEST_F(WeatherEffectsTest, QuickChangesLeaveNoStrayEntryShowing) {
    fx->SetEffect(WeatherType::Rainy, ParticleType::Light);
    Seconds(1.1f);
    fx->SetEffect(WeatherType::Rainy, ParticleType::Heavy);  // A -> B
    Seconds(0.2f);
    fx->SetEffect(WeatherType::Snowy, ParticleType::Heavy);  // -> C: A's cut fade-out hides it
    EXPECT_FALSE(Shown(A));
    // B was 0.2 s into its fade-in when C replaced it, so it has to be faded out and hidden as
    // well.
    Seconds(1.1f);
    EXPECT_FALSE(Shown(B));
    EXPECT_TRUE(Shown(C));

    fx->SetEffect(WeatherType::Rainy, ParticleType::Light);  // C -> A
    Seconds(0.2f);
    // C's fade-out is still pending here. If it were left to finish it would hide C after C had
    // been chosen again. The rate must also climb back to the recorded 100, not to the lower value
    // it had reached by now.
    fx->SetEffect(WeatherType::Snowy, ParticleType::Heavy);  // back to C while C fades out
    Seconds(1.1f);
    EXPECT_TRUE(Shown(C));
    EXPECT_FLOAT_EQ(Rate(C), 100);
    EXPECT_FALSE(Shown(A));
}

TEST_F(WeatherEffectsTest, NoneHidesAtOnceAndAnUnservedPairChangesNothing) {
    fx->SetEffect(WeatherType::Rainy, ParticleType::Light);
    Seconds(1.1f);
    // No entry serves this pair, so the current effect stays selected and visible.
    fx->SetEffect(WeatherType::Foggy, ParticleType::Heavy);
    EXPECT_TRUE(Shown(A));
    EXPECT_EQ(fx->selectedEffect, A);
    fx->SetEffect(WeatherType::Sunny, ParticleType::None);
    // No time has been stepped since the call, so A was hidden without a fade.
    EXPECT_FALSE(Shown(A));
    EXPECT_TRUE(Shown(N));
}

TEST_F(WeatherEffectsTest, CameraSwitchReroutesSoundAndSwapsObjects) {
    fx->SetEffect(WeatherType::Rainy, ParticleType::Light);
    auto& e = fx->effects[A];
    EXPECT_TRUE(e.exteriorObjects[0]->activeSelf());
    EXPECT_FALSE(e.interiorObjects[0]->activeSelf());
    // True selects the interior side: its mixer group and its objects.
    fx->OnCameraFpsChange(true);
    EXPECT_EQ(Sound(A)->mixerGroup, fx->interiorMixer);
    EXPECT_TRUE(e.interiorObjects[0]->activeSelf());
    EXPECT_FALSE(e.exteriorObjects[0]->activeSelf());
    fx->SetSound(false);
    // Reporting the camera again while sound is off must not switch the sound back on.
    fx->OnCameraFpsChange(true);
    EXPECT_FALSE(Sound(A)->enabled());
}

TEST_F(WeatherEffectsTest, LightningStoppedMidFlashRestoresItsLight) {
    auto* bolt = GameObject::Create("Lightning", fx->transform());
    bolt->SetActive(false);
    auto* light = bolt->AddComponent<Light>();
    light->type = LightType::Directional;
    // Set before the object wakes, since this is the value the component takes as its base.
    light->intensity = 2;
    auto* lightning = bolt->AddComponent<TOD_Lightning>();
    lightning->lightningInterval = 0.5f;
    bolt->SetActive(true);
    // The reference was not assigned here; the component found the effects on its own, being a
    // child of their object.
    EXPECT_EQ(lightning->weatherEffects.Get(), fx);
    // A fixed seed makes the flash come at the same frame in each run.
    Random::InitState(3);
    // Step until a flash is up, then stop in the middle of it.
    bool flashed = false;
    // The bound keeps a missing flash from looping forever; the assertion after the loop then
    // fails.
    for (int i = 0; i < 200 && !flashed; ++i) {
        Frames(1);
        flashed = light->enabled() && light->intensity > 2;
    }
    ASSERT_TRUE(flashed);
    bolt->SetActive(false);
    EXPECT_FALSE(light->enabled());
    EXPECT_FLOAT_EQ(light->intensity, 2);
    // Waking again must find the same base. Had the flash's brighter value been left on the light,
    // it would be taken as the new base.
    bolt->SetActive(true);
    EXPECT_FLOAT_EQ(lightning->baseIntensity(), 2);
}

} // namespace
