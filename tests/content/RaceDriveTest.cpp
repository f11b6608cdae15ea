// Long headless drives through the highway scene with the bot at the wheel: the road, the
// traffic lanes and the spawn points over 2 km and several world shifts, and the camera shake.
#include <cmath>
#include <vector>

#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "content/race/RaceScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnWorld.h"
#include "game/core/Player.h"
#include "game/race/CameraEffects.h"
#include "game/race/MnMission.h"
#include "game/race/MnRoad.h"
#include "game/race/TrafficCar.h"
#include "game/race/TrafficSpawner.h"
#include "support/EngineFixture.h"
#include "support/RaceTest.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// Each drive starts from a reset runtime with a fixed seed, so traffic and steering repeat from
// run to run and the distance and spawn checks can be strict.
class RaceDrive : public RoadvexTest::RaceTest {
protected:
    // An endless round with the bot driving, stepped until it is in action.
    void StartEndless() {
        Runtime::Reset();
        // The cached player is dropped and the preferences are read again, so that values held in
        // memory by an earlier test do not reach this race.
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Content::RegisterAll();
        // Seeded after registration and before the race is built, so the random draws of the race
        // begin from a known state.
        Random::InitState(7);
        Content::Autoplay::Install(true, false);
        Content::StartRace({"HighwayDay", "Endless", -1, std::nullopt});
        while (!(MnArena::Find() && MnArena::Find()->isAction) && Time::unscaledTime() < 60) Runtime::Step();
        // The loop above also ends at 60 s without a race, so the condition is tested again.
        ASSERT_TRUE(MnArena::Find() && MnArena::Find()->isAction);
    }
};

TEST_F(RaceDrive, TwoKilometresKeepARoadUnderTheCarAndTrafficInFreeLanes) {
    StartEndless();
    auto* road = FindObjectOfType<MnRoad>();
    auto* spawner = TrafficSpawner::Find();
    auto* mission = MnMission::Find();
    ASSERT_TRUE(road && spawner && mission);
    Transform* world = MnWorld::ins()->transform();
    Vector3 lastWorld = world->position();
    int shifts = 0, spawned = 0;
    std::vector<int> countsBefore;
    // Cars already present at the start are not counted as spawned.
    size_t known = spawner->spawnedVehicles.size();
    while (mission->totalDistance < 2.0f && Time::unscaledTime() < 600) {
        countsBefore.clear();
        // Taken before the step, because afterwards a new car may already be in its point's count.
        // Null points are stored as 0 to keep the indices equal to those of spawnPointsChance.
        for (auto& p : spawner->spawnPointsChance) countsBefore.push_back(p ? p->count : 0);
        ASSERT_TRUE(Runtime::Step());
        if (!MnArena::Find()->isAction) break;  // a crash ends the drive early
        // Any change of the world root's position between two steps counts as one shift.
        if (world->position() != lastWorld) ++shifts;
        lastWorld = world->position();
        // Read after the step, like the road pieces below, so a shift in this frame cannot put the
        // car and the road in different frames of reference.
        Vector3 car = MnArena::Find()->myAvatar->transform()->position();
        bool under = false;
        for (auto& piece : road->pool) {
            if (!piece || !piece->activeInHierarchy()) continue;
            // A piece covers the stretch from its own z forward by its length: at z -20 with
            // length 50 it reaches from -20 to 30. Both ends are included, so a car exactly on a
            // seam passes.
            float z = piece->transform()->position().z, len = piece->GetComponent<Road>()->lenght;
            under = under || (car.z >= z && car.z <= z + len);
        }
        ASSERT_TRUE(under) << "no road under the car at z " << car.z << " after " << mission->totalDistance << " km";
        // A new car comes out of a spawn point that held no car the step before.
        for (size_t i = known; i < spawner->spawnedVehicles.size(); ++i) {
            // New cars are taken to be the entries past the old size of the list, which is why
            // `known` is refreshed at the end of each step.
            auto& v = spawner->spawnedVehicles[i];
            if (!v) continue;
            ++spawned;
            float x = v->transform()->position().x;
            // The car's lane is the spawn point nearest in x. With points at -3, 0 and 3, a car at
            // 2.6 belongs to the one at 3.
            size_t nearest = 0;
            for (size_t p = 1; p < spawner->spawnPointsChance.size(); ++p)
                if (std::fabs(spawner->spawnPointsChance[p]->transform()->position().x - x) <
                    std::fabs(spawner->spawnPointsChance[nearest]->transform()->position().x - x))
                    nearest = p;
            EXPECT_EQ(countsBefore[nearest], 0) << "a car spawned into an occupied lane";
        }
        known = spawner->spawnedVehicles.size();
    }
    // The loop also stops on a crash or at 600 s; this check tells those endings from a completed
    // drive.
    EXPECT_GE(mission->totalDistance, 2.0f) << "the bot drives 2 km without a crash on seed 7";
    EXPECT_GE(shifts, 1) << "the drive crosses a world shift";
    EXPECT_GT(spawned, 10);
    spawner->ReleaseAllVehicles();
    // The counts are read after three more frames, not straight after the release.
    for (int i = 0; i < 3; ++i) Runtime::Step();
    for (auto& p : spawner->spawnPointsChance) EXPECT_EQ(p->count, 0) << "released cars leave their spawn point's count";
}

TEST_F(RaceDrive, ACollisionShakesTheLensUnderTheRiggedCameraAndThenSettles) {
    StartEndless();
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    // The main camera is a child of the rig, and it is the parent that bears the name "Main
    // Camera". The shake may move the child alone.
    Transform* lens = cam->transform();
    Transform* rigged = lens->parent();
    ASSERT_TRUE(rigged && rigged->gameObject()->name() == "Main Camera");
    // Recorded before the broadcast, so that the pose can be compared exactly in each frame of the
    // shake.
    Vector3 hung = rigged->localPosition();
    Messenger::Broadcast("Effect", std::string("Shake"));
    float moved = 0;
    for (int i = 0; i < 10; ++i) {
        Runtime::Step();
        // The peak over ten frames is kept, since the offset in a single frame may happen to be
        // close to zero.
        moved = std::max(moved, lens->localPosition().magnitude());
        EXPECT_EQ(rigged->localPosition(), hung) << "the rig's pose is left alone";
    }
    EXPECT_GT(moved, 0.0f);
    Runtime::Advance(1);
    // The offset must be exactly zero, not just small, and the shake component must have switched
    // itself off.
    EXPECT_EQ(lens->localPosition(), Vector3()) << "back at rest after the shake";
    EXPECT_FALSE(lens->GetComponent<CamShakeRandom>()->enabled());
}

} // namespace
