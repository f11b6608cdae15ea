/*
 * Checks a particle system by letting engine time pass and then reading back its particle count,
 * play state and particle data. Each test gets its system from one helper, changes the settings on
 * it and steps frames or seconds through the fixture. Counts that come from a rate over time are
 * compared within a margin, since the exact number depends on how emission falls on the frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public RoadvexTest::EngineTest {
protected:
    // The long default lifetime and duration keep particles from dying and the system from looping
    // within a test that does not ask for it. The fixed seed makes random draws repeat from run to
    // run.
    ParticleSystem* Make(float rate, float lifetime = 10) {
        auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = rate;
        ps->main.startLifetime = lifetime;
        ps->main.duration = 100;
        ps->SetRandomSeed(3);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtTheRateOverTimeAndTheMultiplierScalesIt) {
    auto* ps = Make(100);
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 100, 3);
    EXPECT_TRUE(ps->isPlaying());
    ps->emission.SetRateOverTimeMultiplier(ps->emission.rateOverTimeMultiplier() * 0.5f);
    Seconds(1);
    // 100 from the first second plus 50 at half the rate; none is old enough to have died.
    EXPECT_NEAR(ps->particleCount(), 150, 4);
    ps->emission.SetRateOverTimeMultiplier(0);
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 150, 4);
}

TEST_F(ParticleSystemTest, LifetimeAndTheParticleCapBoundTheCount) {
    auto* ps = Make(1000, 0.5f);
    ps->main.maxParticles = 200;
    Seconds(2);
    EXPECT_EQ(ps->particleCount(), 200);
    ps->main.maxParticles = 10000;
    Seconds(2);
    EXPECT_NEAR(ps->particleCount(), 500, 20);  // 1000 per second living half a second
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndStopLetsLiveParticlesFinish) {
    auto* ps = Make(0, 0.8f);
    ps->main.duration = 1;
    ps->main.loop = true;
    // Read with the counts below: at time 0, 30 particles, in 2 cycles 0.5 apart. The first 30
    // live for 0.8, so they are still there when the second cycle makes it 60.
    ps->emission.bursts = {{0.0f, 30, 2, 0.5f}};
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 30);
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 60);
    Seconds(0.5f);  // the loop starts over: the burst fires again
    EXPECT_GE(ps->particleCount(), 30);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    // A second outlasts the lifetime of 0.8, so even the youngest particle is gone, and only then
    // does the system count as stopped.
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    auto* ps = Make(50);
    Seconds(0.5f);
    int n = ps->particleCount();
    Vector3 p0 = ps->particles()[0].position;
    ps->Pause();
    EXPECT_FALSE(ps->isPlaying());
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), n);
    // The count alone would not tell a pause from a mere stop in emission, where live particles go
    // on moving.
    EXPECT_EQ(ps->particles()[0].position, p0);
    ps->Play();
    Seconds(0.5f);
    EXPECT_GT(ps->particleCount(), n);
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesMoveWithIt) {
    for (auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        auto* ps = Make(0);
        ps->main.simulationSpace = space;
        // Without speed and with a box of no size the particle is born right at the emitter, so
        // any offset after the move comes from the simulation space alone.
        ps->main.startSpeed = 0;
        ps->shape.shapeType = ParticleSystemShapeType::Box;
        ps->shape.scale = Vector3::zero();
        Frames(1);
        ps->Emit(1);
        ps->transform()->SetPosition(Vector3(10, 0, 0));
        Frames(1);
        Vector3 at = ps->WorldPosition(ps->particles()[0]);
        EXPECT_NEAR(at.x, space == ParticleSystemSimulationSpace::World ? 0 : 10, 1e-4f);
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownAndParticlesCanBeReadAndWritten) {
    auto* ps = Make(0);
    ps->main.playOnAwake = false;
    ps->main.gravityModifier = 1;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    Particle p;
    p.remainingLifetime = p.startLifetime = 5;
    // The second argument limits how many are taken, here two of the three.
    ps->SetParticles({p, p, p}, 2);
    EXPECT_EQ(ps->particleCount(), 2);
    ps->Play();
    ps->emission.rateOverTime = 0;
    Seconds(1);
    std::vector<Particle> out;
    EXPECT_EQ(ps->GetParticles(out), 2);
    // One second of fall from rest gives a speed of 9.81 and a drop of about half that, 4.9, which
    // clears the bound of 4.5 below.
    EXPECT_NEAR(out[0].velocity.y, -9.81f, 0.01f);
    EXPECT_LT(out[0].position.y, -4.5f);
    out[1].position = Vector3(7, 7, 7);
    ps->SetParticles(out);
    EXPECT_EQ(ps->particles()[1].position, Vector3(7, 7, 7));
    std::vector<Particle> one(1);
    EXPECT_EQ(ps->GetParticles(one), 1);  // a sized buffer takes only what fits
}

} // namespace
