// The race's rules in isolation: mission judging, spawn gating, the road's laying, traffic
// manners and the police schedule, on small fixtures through the offline room.
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/arena/ArenaFixture.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/core/ColliderCounter.h"
#include "game/core/MnTime.h"
#include "game/core/MnWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "game/race/CameraEffects.h"
#include "game/race/DefaultTransform.h"
#include "game/race/TransformEx.h"
#include "game/race/MnMission.h"
#include "game/race/MnRoad.h"
#include "game/race/MnRound.h"
#include "game/race/PoliceLevel.h"
#include "game/race/TrafficCar.h"
#include "game/race/TrafficLane.h"
#include "game/race/TrafficSpawner.h"

using namespace Engine;
using namespace Game;

namespace {

// A mission fails if its time limit is exceeded or its overtakes fall short of the target. Both
// rules include equality: 30 of 30 seconds with 1 of 1 overtakes succeeds, while 61 of 60 seconds
// or 2 of 3 overtakes does not.
TEST(MissionRules, SuccessTestIsItsTwoRules) {
    struct Case {
        float targetTime, liveTime;
        int target, made;
        bool success;
    };
    for (Case c : {Case{0, 0, 0, 0, true}, Case{60, 0, 0, 0, true}, Case{60, 61, 0, 0, false}, Case{0, 100, 3, 2, false},
                   Case{0, 0, 3, 3, true}, Case{0, 0, 3, 4, true}, Case{30, 30, 1, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.targetTime) + "/" + std::to_string(c.liveTime) + " " + std::to_string(c.made));
        // Each row gets a scene of its own, so no mission of an earlier row is left beside the new
        // one.
        Runtime::Reset();
        auto* m = GameObject::Create("M")->AddComponent<MnMission>();
        m->targetInfo.missionTime = c.targetTime;
        m->currentInfo.missionTime = c.liveTime;
        m->targetInfo.overtakes = c.target;
        m->currentInfo.overtakes = c.made;
        EXPECT_EQ(m->CheckMissionSucceed(), c.success);
    }
    // This is a plain TEST without a fixture to clean up, so the last row's mission is removed
    // here.
    Runtime::Reset();
}

TEST(TrafficRules, OncomingIsMoreThanAQuarterTurnFromTheRacersHeading) {
    EXPECT_FALSE(WarningTrigger::IsOncoming(0));
    EXPECT_TRUE(WarningTrigger::IsOncoming(180));
    // 359.9 is a tenth of a degree from straight ahead once wrapped. Comparing the raw angle with
    // 90 would call this car oncoming.
    EXPECT_FALSE(WarningTrigger::IsOncoming(359.9f));
    // The quarter turn itself still counts as the same direction; the limit is strict.
    EXPECT_FALSE(WarningTrigger::IsOncoming(90));
    EXPECT_TRUE(WarningTrigger::IsOncoming(90.5f));
}

// Builds a world and a road from a chosen number of pieces of equal length, so that the position
// of each laid piece can be worked out by hand.
class RoadLaying : public RoadvexTest::EngineTest {
protected:
    // The templates are added before the first frame, because the road fills its pool and lays its
    // places during that frame. The returned road is therefore already laid.
    MnRoad* Road(int pieces, float length) {
        GameObject::Create("World")->AddComponent<MnWorld>();
        auto* road = GameObject::Create("Road")->AddComponent<MnRoad>();
        for (int i = 0; i < pieces; ++i)
            road->pieceTemplates.push_back({"Piece" + std::to_string(i), [length](GameObject& root) {
                                                // The length is captured by value, as the builder
                                                // runs later, when the piece is made and this call's
                                                // arguments may be gone.
                                                root.AddComponent<Game::Road>()->lenght = length;
                                            }});
        Frames(1);
        return road;
    }
};

TEST_F(RoadLaying, EighteenPiecesLieEndToEndFromMinusFive) {
    LogCapture log;
    auto* road = Road(18, 4);
    for (int i = 0; i < 18; ++i) {
        ASSERT_TRUE(road->pool[i]->activeSelf());
        // Each piece starts where the one before it ends: piece 0 at -5, piece 1 at -1, piece 17
        // at -5 + 68 = 63.
        EXPECT_FLOAT_EQ(road->pool[i]->transform()->localPosition().z, -5 + 4.0f * i);
    }
    // lastPos is where the next piece would start, one length past the last one: 63 + 4 = 67.
    EXPECT_FLOAT_EQ(road->lastPos.z, -5 + 72.0f);
    EXPECT_FALSE(log.Contains("road will start ahead"));
}

TEST_F(RoadLaying, FewerPiecesRecycleTheOldestAndSayTheRoadStartsAhead) {
    LogCapture log;
    auto* road = Road(6, 4);
    // The laying goes on with fewer pieces than places; the shortage is only logged. Places 0 to
    // 11 are given up again as their pieces move forward.
    EXPECT_TRUE(log.Contains("MnRoad: 6 road pieces for 18 places"));
    // 18 layings of 6 pieces: each piece sits where its third laying put it.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(road->pool[i]->transform()->localPosition().z, -5 + 4.0f * (12 + i));
}

TEST_F(RoadLaying, ALengthOfZeroStartsTheNextPieceInTheSamePlace) {
    auto* road = Road(18, 0);
    // With no length to advance by, all eighteen pieces lie at the starting point.
    EXPECT_FLOAT_EQ(road->pool[17]->transform()->localPosition().z, -5);
    road->SpawnNewRoad();
    // Reads 1 and not 19, so the eighteen layings of the start are not added up in it.
    EXPECT_EQ(road->lastSpawn, 1);
    EXPECT_FLOAT_EQ(road->lastPos.z, -5);
}

// A stand-in traffic car: the component on its root, the "TrafficCar" collider two levels down.
void BuildTestTraffic(GameObject& root) {
    auto* rb = root.AddComponent<Rigidbody>();
    // Without gravity the car keeps its height while frames run, whether or not there is something
    // under it.
    rb->SetUseGravity(false);
    auto* car = root.AddComponent<TrafficCar>();
    car->rigid.Reset(rb);
    // With all three speeds equal, the car has one possible speed and the tests don't depend on
    // which of them is used.
    car->minSpeed = car->defSpeed = car->maxSpeed = 8;
    auto* body = GameObject::Create("Body", root.transform());
    auto* col = GameObject::Create("TrafficCar", body->transform());
    col->AddComponent<BoxCollider>()->SetSize({0.4f, 0.3f, 0.9f});
}

// An offline race with a spawner that has two lanes and one car template. Tests cause spawns
// either by moving the spawner with Travel or by calling rSpawnTraffic, which skips travel and
// chance.
class Spawning : public ArenaTest::OfflineArena {
protected:
    // The arena comes first, as Build and Start work inside it. The spawner must be complete
    // before the race starts, since it checks its lists when it is initialised for the round.
    void SetUp() override {
        OfflineArena::SetUp();
        Build();
        Start();
    }
    void Build() {
        SceneManager::RegisterPrefab({"TestTraffic", BuildTestTraffic});
        // Ties the key "traffic" to the prefab registered above. The same key goes into
        // vehicleReferences below, and the spawner finds the car through it.
        Assets::Addressables::AddEntry({"traffic", "Prefab", "TestTraffic"});
        world = GameObject::Create("World")->AddComponent<MnWorld>();
        GameObject::Create("Clock")->AddComponent<MnTime>();
        ActivationBatch batch;  // the view takes its id when it wakes
        auto* go = GameObject::Create("Spawner", world->transform());
        go->AddComponent<PhotonView>()->viewID = kViewTrafficSpawner;
        spawner = go->AddComponent<TrafficSpawner>();
        for (int i = 0; i < 2; ++i) {
            auto* p = GameObject::Create("Point", go->transform());
            // The lanes are 0.7 apart and 30 ahead of the spawner. As children they move with it,
            // so cars appear at the same distance wherever it has travelled.
            p->transform()->SetLocalPosition({i * 0.7f, 0, 30});
            p->AddComponent<BoxCollider>()->SetIsTrigger(true);
            auto* sp = p->AddComponent<TrafficSpawnPoint>();
            sp->id = i;
            // The index in this list equals the point's id and is what rSpawnTraffic takes as its
            // second argument.
            spawner->spawnPoints.emplace_back(sp);
            // The second list serves the spawner's own draws; with it empty, Init leaves the
            // spawner idle.
            spawner->spawnPointsChance.emplace_back(sp);
        }
        spawner->vehicleReferences.emplace_back("traffic");
    }
    void Start() {
        StartRace();
        GameObject::Create("Round")->AddComponent<MnRound>();
        Seconds(8);  // the menu's starter, the count-down and the round's start
    }
    // Moves the spawner in its own local z, which is the travel it measures. The frames that
    // follow let it notice the distance and let a requested car be created.
    void Travel(float dz) {
        auto p = spawner->transform()->localPosition();
        p.z += dz;
        spawner->transform()->SetLocalPosition(p);
        Frames(3);
    }
    MnWorld* world = nullptr;
    TrafficSpawner* spawner = nullptr;
};

TEST_F(Spawning, ARoundInActionSpawnsOncePerTravelOfMoreThanSeven) {
    ASSERT_TRUE(objects.arena->isAction) << "the race starter started the round";
    ASSERT_TRUE(spawner->isActive);
    Travel(7.0f);
    EXPECT_EQ(spawner->spawnedVehicles.size(), 0u) << "exactly seven is not yet an attempt";
    LogCapture log;
    // Travel adds up across calls: 7.0 + 0.05 = 7.05 is past seven, though neither move is enough
    // without the other.
    Travel(0.05f);
    ASSERT_EQ(spawner->spawnedVehicles.size(), 1u);
    auto* car = spawner->spawnedVehicles[0].Get();
    // A car left at the origin instead of its spawn point, 30 ahead of the spawner, would fail
    // here.
    EXPECT_GT(car->transform()->position().z, 29.0f) << "placed at its spawn point";
    // Shifting the whole world is no travel.
    world->Reposition({0, 0, 100});
    // The spawner hangs under the world, so this shift of 100 leaves its local position unchanged.
    // Measured in world space, it would count as many times the distance needed.
    Frames(3);
    EXPECT_EQ(spawner->spawnedVehicles.size(), 1u);
}

// In each row one condition stands in the way of a spawn while the other settings allow it, so a
// row that lets a car through points to its own rule.
TEST_F(Spawning, NoCarWhenPausedOutsideActionByChanceOrWhenTheDrawnLaneIsTaken) {
    struct Case { const char* what; int chance; bool pause; bool idle; bool block; };
    for (Case c : {Case{"chance 0", 0, false, false, false}, Case{"paused", 100, true, false, false},
                   Case{"outside action", 100, false, true, false}, Case{"lanes taken", 100, false, false, true}}) {
        SCOPED_TRACE(c.what);
        spawner->spawnChance = c.chance;
        MnTime::isPaused = c.pause;
        objects.arena->isAction = !c.idle;
        // A count above zero marks a lane as occupied. Both are marked, so whichever lane is drawn
        // is taken.
        for (auto& p : spawner->spawnPoints) p->count = c.block ? 1 : 0;
        // 7.5 is past the threshold without help from earlier travel, so an attempt is due in each
        // row.
        Travel(7.5f);
        // isPaused is static and would outlive this test, so it is put back after each row.
        MnTime::isPaused = false;
        objects.arena->isAction = true;
        EXPECT_EQ(spawner->spawnedVehicles.size(), 0u);
    }
    // The same travel with nothing in the way spawns.
    spawner->spawnChance = 100;
    for (auto& p : spawner->spawnPoints) p->count = 0;
    Travel(7.5f);
    EXPECT_EQ(spawner->spawnedVehicles.size(), 1u);
}

TEST_F(Spawning, AnEmptyTemplateOrSpawnListLogsAndLeavesTheSpawnerIdle) {
    for (bool noTemplates : {true, false}) {
        SCOPED_TRACE(noTemplates ? "no templates" : "no spawn points");
        // Copies are kept so that the second pass starts from full lists and empties only the
        // other one.
        auto templates = spawner->vehicleReferences;
        auto chances = spawner->spawnPointsChance;
        if (noTemplates) spawner->vehicleReferences.clear();
        else spawner->spawnPointsChance.clear();
        // A new capture for each pass, so the count of one below belongs to this call of Init
        // alone.
        LogCapture log;
        spawner->Init();
        EXPECT_FALSE(spawner->isActive);
        EXPECT_EQ(log.Count("TrafficSpawner: no spawn points or no car templates; no traffic this round"), 1u);
        Travel(7.5f);
        EXPECT_EQ(spawner->spawnedVehicles.size(), 0u);
        spawner->vehicleReferences = templates;
        spawner->spawnPointsChance = chances;
    }
}

// The first argument picks the car template and the second the spawn point. With one template and
// two points, each of the first two calls has a single bad index, so both checks are exercised.
TEST_F(Spawning, PeerCallsOutOfRangeAreIgnoredAndReleasedCarsFreeTheirLane) {
    LogCapture log;
    spawner->rSpawnTraffic(5, 0);
    spawner->rSpawnTraffic(0, 9);
    Frames(2);
    EXPECT_EQ(log.Count("is out of range; ignored"), 2u);
    EXPECT_EQ(spawner->spawnedVehicles.size(), 0u);
    spawner->rSpawnTraffic(0, 1);
    // The frames give the car time to be created and to touch the trigger that raises the lane's
    // count.
    Frames(3);
    ASSERT_EQ(spawner->spawnedVehicles.size(), 1u);
    EXPECT_EQ(spawner->spawnPoints[1]->count, 1) << "the car sits in its spawn volume";
    // Releasing has to lower the count as well. A lane left at 1 would look taken with no car in
    // it and would get no more traffic.
    spawner->ReleaseAllVehicles();
    Frames(2);
    EXPECT_EQ(spawner->spawnPoints[1]->count, 0) << "a released car no longer blocks its lane";
}

// Builds the sensors by hand: index 0 looks ahead, 1 to the -x side and 2 to the +x side. The car
// may only move towards a side whose count is zero.
TEST_F(Spawning, TrafficChangesIntoAFreeLaneAndEndsExactlyOnIt) {
    spawner->rSpawnTraffic(0, 0);
    Frames(3);
    ASSERT_EQ(spawner->spawnedVehicles.size(), 1u);
    auto* car = spawner->spawnedVehicles[0].Get();
    float startX = car->transform()->position().x;
    // Sensors: a blocked front, a side lane at +0.7.
    for (int i = 0; i < 3; ++i) {
        auto* s = GameObject::Create("Sensor", car->transform());
        // At 100 ahead the sensors are far from the car itself, so their counts stay as the test
        // sets them.
        s->transform()->SetLocalPosition({i == 2 ? 0.7f : (i == 1 ? -0.7f : 0.0f), 0, 100});
        car->colAvoid.emplace_back(s->AddComponent<ColliderCounter>());
    }
    car->colAvoid[1]->colCount = 1;  // the -x side is taken
    car->steerChance = 100;
    // One check a second, and the blocked side is never taken.
    for (int i = 0; i < 20 && !car->isSteering; ++i) Seconds(1);
    ASSERT_TRUE(car->isSteering);
    EXPECT_NEAR(std::fabs(car->targetX - startX), 0.7f, 1e-3f) << "the free neighbouring lane";
    car->steerChance = 0;  // one change is enough to watch
    Seconds(7);
    // Compared as equal floats, not within a tolerance: the move has to finish by landing on
    // targetX. A small remainder would add up over several lane changes.
    EXPECT_FLOAT_EQ(car->transform()->position().x, car->targetX);
}

TEST_F(Spawning, AnOncomingCarFlashesFiveTimesAndEndsWithItsLightsOn) {
    spawner->rSpawnTraffic(0, 0);
    Frames(3);
    auto* car = spawner->spawnedVehicles[0].Get();
    auto* light = GameObject::Create("Light", car->transform());
    car->frontLight.Reset(light);
    std::vector<bool> states;
    // The first sample is taken before time passes, so SetWarning itself must switch the light
    // off. From there it toggles every quarter second: off at 0, on at 0.25, off at 0.5, on at
    // 0.75, off at 1.0.
    car->SetWarning();
    for (int i = 0; i < 5; ++i) {
        states.push_back(light->activeSelf());
        Seconds(0.25f);
    }
    EXPECT_EQ(states, (std::vector<bool>{false, true, false, true, false}));
    // The last switch is due at 1.25 seconds, just where the loop ends. The extra tenth moves the
    // check clear of that edge.
    Seconds(0.1f);
    EXPECT_TRUE(light->activeSelf());
}

TEST_F(Spawning, APoliceCarIsHalfwayAtHalfTimeAndThenRidesBehind) {
    // The police level reads the goal, so it is made in a fresh scene with a police mission.
    auto* mission = GameObject::Create("Mission")->AddComponent<MnMission>();
    mission->targetInfo.isPolice = true;
    mission->targetInfo.missionTime = 10;
    auto* police = GameObject::Create("Police")->AddComponent<PoliceLevel>();
    // The police level takes its start position and its goal from the scene in this frame, so the
    // mission above must be filled in before it.
    Frames(1);
    ASSERT_TRUE(police->enabled());
    auto start = police->startPos;
    Seconds(5);
    auto car = objects.arena->myAvatar->transform()->localPosition();
    // The police close the gap in proportion to the time used, aiming 0.6 behind the car. With a
    // start at 0, a car at 20.6 and the timer at 5 of 10, that is 0 + 20 × 0.5 = 10. The mission's
    // own timer is read because it need not stand at exactly 5.
    float wantZ = start.z + (car.z - 0.6f - start.z) * (mission->timer / 10);
    EXPECT_NEAR(police->transform()->localPosition().z, wantZ, 0.05f);
    // 5 + 6 = 11 seconds is past the limit of 10, so the approach is over and the police now keep
    // a fixed distance.
    Seconds(6);
    car = objects.arena->myAvatar->transform()->localPosition();
    EXPECT_NEAR(police->transform()->localPosition().z, car.z - 0.6f, 1e-3f);
}

} // namespace

namespace {

class CameraEffectsTest : public RoadvexTest::EngineTest {};

TEST_F(CameraEffectsTest, AFlareGlowsOnlyWhenLookedIntoAndFadesAtItsSpeed) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    GameObject::Create("Clock")->AddComponent<MnTime>();
    auto* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({0, 0, 10});
    auto* flare = lamp->AddComponent<LensFlare>();
    flare->fadeSpeed = 2;
    auto* angle = lamp->AddComponent<FlareAngle>();
    angle->minDot = 0.5f;
    EXPECT_FLOAT_EQ(flare->brightness, 0) << "starts dark";
    // The camera sits at the origin and looks along +z, so the lamp at z = 10 has to be turned
    // half round to point back at it.
    lamp->transform()->SetEulerAngles({0, 180, 0});  // facing the camera
    // A quarter second at a speed of 2 gives about 0.5. The bounds of 0.3 and 0.7 leave room for
    // frame steps, yet exclude a jump straight to full brightness.
    Seconds(0.25f);
    EXPECT_GT(flare->brightness, 0.3f);
    EXPECT_LT(flare->brightness, 0.7f) << "fades at two a second";
    Seconds(1);
    EXPECT_FLOAT_EQ(flare->brightness, 1);
    lamp->transform()->SetEulerAngles({0, 0, 0});  // seen from behind
    Seconds(1);
    EXPECT_FLOAT_EQ(flare->brightness, 0);
}

TEST_F(CameraEffectsTest, TheSwayStopsAtItsRangeAndSkipsABrokenAcceleration) {
    auto* go = GameObject::Create("Point");
    auto* ex = go->AddComponent<TransformEx>();
    auto* def = go->AddComponent<DefaultTransform>();
    auto* sway = go->AddComponent<SpeedEffect>();
    sway->transEx.Reset(ex);
    sway->transDef.Reset(def);
    sway->speedMultiplier = {1, 0, 1};
    sway->zRange = {-0.05f, 0.05f};
    sway->isActive = true;
    ex->acceleration = {1, 0, 0};
    // 5000 steps of 0.02 are 100 seconds under a constant push, long enough for the sway to reach
    // its limits if it has them.
    for (int i = 0; i < 5000; ++i) sway->Step(0.02f);
    EXPECT_FLOAT_EQ(sway->positionEffect.x, 0.03f);
    EXPECT_NEAR(sway->rotationEffect.y, 1.5f, 1e-4f);
    // A NaN taken into acc once would stay there, since any sum or blend with it is NaN again. The
    // step must therefore leave such a reading out.
    ex->acceleration = {std::nanf(""), 0, 0};
    sway->Step(0.02f);
    EXPECT_TRUE(std::isfinite(sway->acc.x));
    auto* anim = GameObject::Create("Cam")->AddComponent<CamAnimation>();
    // The camera is set, so the missing markers are the reason the component turns itself off.
    anim->cam.Reset(anim->transform());
    LogCapture log;
    Frames(1);
    EXPECT_FALSE(anim->enabled()) << "no markers, no flight";
    EXPECT_TRUE(log.Contains("CamAnimation: no camera or no markers"));
}

} // namespace
