/*
 * Checks how a car's effects answer to touches, steering, pedals and ownership. The fixture puts a
 * RacingBody and a PlayerEffects on one object; tests write speed, steering and pedal values into
 * the former and read the results from the effect components, either after some frames or after
 * calling the collision handler directly. The crash hook counts its runs and pauses the game, and
 * that pause in turn decides whether a following touch counts. The closest-point test at the end
 * stands apart from the fixture and resets the runtime itself.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/core/MnTime.h"
#include "game/race/BodyRefs.h"
#include "game/race/DefaultTransform.h"
#include "game/race/EffectsBody.h"
#include "game/race/EffectsLight.h"
#include "game/race/PlayerEffects.h"
#include "game/race/RaceHooks.h"
#include "game/race/RacingBody.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class ShakeCounter : public Component {
    ROADVEX_TYPE(ShakeCounter)
public:
    int shakes = 0;
    // The comparison adds 1 for "Shake" and 0 for any other subtype, so other messages on the same
    // channel do not disturb the count.
    void OnEffect(std::string subType) { shakes += subType == "Shake"; }
};

class CarEffectsTest : public RoadvexTest::EngineTest {
protected:
    RacingBody* car = nullptr;
    PlayerEffects* effects = nullptr;
    int crashRules = 0;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("Clock")->AddComponent<MnTime>();
        auto* go = GameObject::Create("Car");
        car = go->AddComponent<RacingBody>();
        effects = go->AddComponent<PlayerEffects>();
        auto& hooks = RaceHooks::ins();
        hooks.roundPresent = [] { return true; };
        // The round's rule pauses the game, as the client's does.
        hooks.clientCrash = [this] {
            ++crashRules;
            MnTime::SetPause(true, false);
        };
    }
    // Builds a collision by hand, with no physics step. The name and the yaw of the other object
    // are what the crash rows vary, and each call leaves one more object in the scene.
    Collision Touch(const char* name, float yaw) {
        auto* other = GameObject::Create(name);
        other->transform()->SetEulerAngles(Vector3(0, yaw, 0));
        Collision c;
        c.gameObject = other;
        c.collider = other->AddComponent<BoxCollider>();
        c.contacts.push_back({Vector3::zero(), Vector3::up(), 0, nullptr, c.collider});
        return c;
    }
};

TEST_F(CarEffectsTest, CrashRows) {
    struct Row {
        const char* name;
        const char* other;
        float speed, yaw;
        bool mine;
        int players;
        bool paused, ghost;
        int wantRules;
    };
    // The car's own speed matters when both face the same way: 3 is harmless and 5 is a crash. An
    // oncoming car counts even at 3. A yaw of 359.9 is only 0.1 degrees from 0 and must not pass
    // for oncoming. The last five rows drive at 9, fast enough for a crash, so in each of them it
    // is the named condition that blocks the rule.
    const Row rows[] = {
        {"slow, same way", "TrafficCar", 3, 0, true, 1, false, false, 0},
        {"fast, same way", "TrafficCar", 5, 0, true, 1, false, false, 1},
        {"oncoming at any speed", "TrafficCar", 3, 180, true, 1, false, false, 1},
        {"359.9 faces along the road", "TrafficCar", 3, 359.9f, true, 1, false, false, 0},
        {"not a traffic car", "RoadBorder", 9, 180, true, 1, false, false, 0},
        {"another player's car", "TrafficCar", 9, 0, false, 1, false, false, 0},
        {"two players in the room", "TrafficCar", 9, 0, true, 2, false, false, 0},
        {"paused already", "TrafficCar", 9, 0, true, 1, true, false, 0},
        {"ghost time", "TrafficCar", 9, 0, true, 1, false, true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A row that runs the rule leaves the game paused, so the pause state has to be set afresh
        // here or the next row would be blocked by it.
        MnTime::SetPause(r.paused, false);
        crashRules = 0;
        auto& hooks = RaceHooks::ins();
        // The hooks copy the row's values instead of referring to the loop variable, so they stay
        // valid after the row has ended.
        hooks.isMine = [m = r.mine](const GameObject&) { return m; };
        hooks.playerCount = [n = r.players] { return n; };
        hooks.ghostTime = [g = r.ghost] { return g; };
        car->velocity = Vector3(0, 0, r.speed);
        effects->OnCollisionEnter(Touch(r.other, r.yaw));
        EXPECT_EQ(crashRules, r.wantRules);
    }
}

TEST_F(CarEffectsTest, EveryTouchShakesAndTwoContactsInOneStepRunTheRuleOnce) {
    auto* counter = GameObject::Create("Shake")->AddComponent<ShakeCounter>();
    Messenger::AddListener("Effect", counter, &ShakeCounter::OnEffect);
    car->velocity = Vector3(0, 0, 6);
    auto touch = Touch("TrafficCar", 0);
    effects->OnCollisionEnter(touch);
    // The first touch ran the rule, which paused the game. This one finds the pause and skips the
    // rule, yet still sends its shake.
    effects->OnCollisionEnter(touch);
    EXPECT_EQ(crashRules, 1);
    EXPECT_EQ(counter->shakes, 2);
    // The listener is bound to counter, so it is removed here instead of staying registered beyond
    // this test.
    Messenger::Clear();
}

TEST_F(CarEffectsTest, TheBodyLeansAndTheWheelAndArmFollowTheSteering) {
    auto* bodyGo = GameObject::Create("Body", car->transform());
    auto* refs = bodyGo->AddComponent<BodyRefs>();
    refs->body = GameObject::Create("Mesh", bodyGo->transform())->transform();
    auto* wheelGo = GameObject::Create("Wheel", bodyGo->transform());
    refs->steeringWh = wheelGo->AddComponent<DefaultTransform>();
    auto* brakeLights = GameObject::Create("Brake", bodyGo->transform());
    // The order matters: the second entry is the one switched by the brake, which is why
    // brakeLights goes last.
    refs->backLights = {GameObject::Create("Tail", bodyGo->transform()), brakeLights};
    auto* lean = bodyGo->AddComponent<EffectsBody>();
    auto* arm = GameObject::Create("Arm", bodyGo->transform())->AddComponent<SWIKHelper>();
    arm->sw = wheelGo->transform();
    // One frame passes before any steering, so the angles below are turns away from the resting
    // pose.
    Frames(1);
    car->dir = 1;
    car->brake = 0.5f;
    Frames(2);
    // Euler angles read back in 0..360, so -45 appears as 315, and the arm's half turn of -22.5
    // appears as 337.5.
    EXPECT_NEAR(wheelGo->transform()->localEulerAngles().z, 315, 1e-3f) << "-45 degrees from rest";
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 337.5f, 1e-3f) << "the arm follows by half";
    // speedEuler is the target and takes the brake value at once, while smoothEuler has to
    // approach it over the next two seconds.
    EXPECT_EQ(lean->speedEuler.x, 0.5f);
    EXPECT_TRUE(brakeLights->activeSelf());
    Seconds(2);
    EXPECT_NEAR(lean->smoothEuler.x, 0.5f, 1e-3f) << "eased at 10 per second";
    car->brake = 0;
    car->gas = 1;  // the engine sound eases pitchGas to it
    car->velocity = Vector3(1, 0, 0);
    Seconds(2);
    // Half brake gave +0.5 and full gas gives -2, so the pitch changes sign between the pedals.
    // dir is still 1 from above, so the roll of 2 is read with both steering and sideways speed
    // set.
    EXPECT_NEAR(lean->smoothEuler.x, -2, 1e-3f);
    EXPECT_NEAR(lean->smoothEuler.z, 2, 1e-3f);
    EXPECT_NEAR(bodyGo->transform()->localEulerAngles().y, 2, 1e-3f) << "the body yaws by the roll";
    EXPECT_FALSE(brakeLights->activeSelf());
}

TEST_F(CarEffectsTest, FrameLightsFollowThePedalAndTheSignalFlashesForTwoSeconds) {
    auto* lightsGo = GameObject::Create("Lights", car->transform());
    // Kept inactive while the list is filled, so the component finds its lights in place when it
    // wakes, registers with the car's effects and hides the spot.
    lightsGo->SetActive(false);
    auto* lights = lightsGo->AddComponent<EffectsLight>();
    // The position in the list gives a light its role: 0 is the spot, 1 the tail light and 2 the
    // brake light.
    for (const char* n : {"Spot", "Tail", "Brake"}) lights->lights.push_back(GameObject::Create(n, lightsGo->transform()));
    lightsGo->SetActive(true);
    EXPECT_EQ(effects->effectsLight, lights) << "registered with the car's effects";
    EXPECT_FALSE(lights->lights[0]->activeSelf()) << "the spot is for the garage only";
    // Negative gas acts as braking: it shows the brake light and hides the tail light, and
    // positive gas swaps the two.
    car->gas = -1;
    Frames(3);
    EXPECT_FALSE(lights->lights[1]->activeSelf());
    EXPECT_TRUE(lights->lights[2]->activeSelf());
    car->gas = 1;
    Frames(3);
    EXPECT_TRUE(lights->lights[1]->activeSelf());
    EXPECT_FALSE(lights->lights[2]->activeSelf());
    // A coroutine runs up to its first yield as soon as it is started, so the spot is lit before
    // another frame passes.
    lights->StartCoroutine(lights->LightsSpotSignal(true));
    EXPECT_TRUE(lights->lights[0]->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(lights->lights[0]->activeSelf()) << "toggled after 0.4 s";
    // This makes 2.5 s since the start, past the two seconds of flashing, so the light must have
    // been left off and not in the middle of a flash.
    Seconds(2);
    EXPECT_FALSE(lights->lights[0]->activeSelf()) << "off at the end";
}

TEST_F(CarEffectsTest, SparkCollidersOnlyOnTheLocalCar) {
    auto* spark = GameObject::Create("Spark", car->transform())->AddComponent<BoxCollider>();
    effects->sparkColliders = {spark};
    RaceHooks::ins().isMine = [](const GameObject&) { return false; };
    effects->Setup();
    EXPECT_FALSE(spark->enabled());
    // With no hook set the car counts as the local one, so a second Setup must switch on the
    // colliders that the first switched off.
    RaceHooks::ins().isMine = nullptr;
    effects->Setup();
    EXPECT_TRUE(spark->enabled());
}

TEST(SWIKHelperTest, TheClosestPointIsTheFirstOfTheNearest) {
    // There is no fixture here, so the runtime is reset before the test and again at its end to
    // keep its objects away from other tests.
    Runtime::Reset();
    auto* arm = GameObject::Create("Arm")->AddComponent<SWIKHelper>();
    std::vector<Transform*> points;
    // Seen from the arm at the origin the distances are 3, 1 and 1. The tie between the last two
    // goes to the earlier one, index 1, and an empty list gives null.
    for (float x : {3.0f, -1.0f, 1.0f}) {
        auto* p = GameObject::Create("P");
        p->transform()->SetPosition(Vector3(x, 0, 0));
        points.push_back(p->transform());
    }
    EXPECT_EQ(arm->GetClosestPoint(points), points[1]);
    EXPECT_EQ(arm->GetClosestPoint({}), nullptr);
    Runtime::Reset();
}

} // namespace
