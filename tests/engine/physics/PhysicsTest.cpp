/*
 * Puts colliders and bodies into a scene, steps the engine and checks which trigger and collision
 * notices arrive, in what order, and where the bodies end up. Small recording components turn
 * notices into lines of text, and the tests mostly compare that log as a whole, so a missing,
 * repeated or misplaced notice shows up. The fixture's builders make boxes and gravity-free cars,
 * and further tests cast rays at colliders. Tests that build the same scene for several cases
 * reset the runtime before each one.
 */
#include <cfloat>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Writes every physics notice it gets as "enter:Other", "exit:Other", ...
class Recorder : public Component {
    ROADVEX_TYPE(Recorder)
public:
    std::vector<std::string> log;
    // Stays are counted and not logged, because they repeat while an overlap lasts and would spoil
    // the exact comparisons of the log.
    int stays = 0;
    // A copy, so that a test can look at the contacts after the callback has returned. Each new
    // hit overwrites it.
    Collision lastEnter;
    void OnTriggerEnter(Collider& o) override { log.push_back("enter:" + o.gameObject()->name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& o) override { log.push_back("exit:" + o.gameObject()->name()); }
    void OnCollisionEnter(const Collision& c) override {
        log.push_back("hit:" + c.gameObject->name());
        lastEnter = c;
    }
    void OnCollisionExit(const Collision& c) override { log.push_back("unhit:" + c.gameObject->name()); }
};

// Advances its body by 0.2 along z in every fixed step. At 25 steps in half a second that is a
// speed of 10 per second. It expects a Rigidbody on the same object and does not check for one.
class Pusher : public Component {
    ROADVEX_TYPE(Pusher)
public:
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        rb->MovePosition(rb->position() + Vector3(0, 0, 0.2f));
    }
};

class PhysicsTest : public RoadvexTest::EngineTest {
protected:
    // The box has no Rigidbody, so it is a fixed collider until a test adds a body to it.
    static GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return go;
    }
    // Gravity is off so that a car keeps its height and velocity unless a test or a contact
    // changes them. The box is 4 long, so it reaches 2 ahead of and 2 behind its position, which
    // the distances in the tests depend on. The Recorder logs the car's side of each notice.
    static Rigidbody* Car(Vector3 pos, Transform* parent = nullptr) {
        auto* go = Box("Car", pos, {2, 1.5f, 4}, false, parent);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        go->AddComponent<Recorder>();
        return rb;
    }
};

TEST_F(PhysicsTest, DrivingThroughATriggerEntersStaysAndExitsOnBothSides) {
    auto* gate = Box("Gate", {0, 0, 10}, {10, 4, 1}, true);
    auto* gateLog = gate->AddComponent<Recorder>();
    Rigidbody* car = Car({0, 0, 0});
    car->SetVelocity({0, 0, 20});
    // In one second the car's centre gets to 20 and its tail to 18, well past the gate's far face
    // at 10.5, so both the enter and the exit are due by then.
    Seconds(1.0f);
    auto* carLog = car->GetComponent<Recorder>();
    EXPECT_EQ(gateLog->log, (std::vector<std::string>{"enter:Car", "exit:Car"}));
    EXPECT_EQ(carLog->log, (std::vector<std::string>{"enter:Gate", "exit:Gate"}));
    EXPECT_GT(gateLog->stays, 0);
    EXPECT_NEAR(car->velocity().z, 20.0f, 1e-3f);  // a trigger never pushes
}

TEST_F(PhysicsTest, DisablingOrDestroyingAColliderInsideRaisesExitAndReenablingEntersAgain) {
    struct Case { const char* what; bool destroy; };
    for (Case c : {Case{"disable", false}, Case{"destroy", true}}) {
        SCOPED_TRACE(c.what);
        // Both cases build the same scene around the origin, so the objects of the first must be
        // gone before the second starts.
        Runtime::Reset();
        auto* zone = Box("Zone", {0, 0, 0}, {10, 10, 10}, true);
        auto* zoneLog = zone->AddComponent<Recorder>();
        Rigidbody* car = Car({0, 0, 0});
        Frames(3);
        ASSERT_EQ(zoneLog->log, std::vector<std::string>{"enter:Car"}) << "an object that appears inside enters";
        if (c.destroy) Object::Destroy(car->gameObject());
        else car->GetComponent<BoxCollider>()->SetEnabled(false);
        Frames(2);
        EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter:Car", "exit:Car"}));
        // Only the disabled car still exists to be switched on again; after the destroy its
        // pointer must not be used.
        if (!c.destroy) {
            car->GetComponent<BoxCollider>()->SetEnabled(true);
            Frames(2);
            EXPECT_EQ(zoneLog->log.back(), "enter:Car");
            EXPECT_EQ(zoneLog->log.size(), 3u);
        }
    }
}

TEST_F(PhysicsTest, DisablingTheTriggerItselfRaisesExitOnTheVisitor) {
    auto* zone = Box("Zone", {0, 0, 0}, {10, 10, 10}, true);
    Rigidbody* car = Car({0, 0, 0});
    Frames(2);
    zone->SetActive(false);
    // No frame is stepped after the zone is switched off, so the exit has to be raised by
    // SetActive itself and not by the next physics step.
    EXPECT_EQ(car->GetComponent<Recorder>()->log, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));
}

TEST_F(PhysicsTest, ShiftingTheWorldRootIsATeleportThatKeepsVelocityAndOverlaps) {
    auto* root = GameObject::Create("World");
    // The zone spans z 50 to 250 and shares its root with the car, so moving the root by -100
    // shifts both alike and the car stays inside.
    auto* zone = Box("Zone", {0, 0, 150}, {10, 10, 200}, true, root->transform());
    auto* zoneLog = zone->AddComponent<Recorder>();
    Rigidbody* car = Car({0, 0, 110}, root->transform());
    car->SetVelocity({0, 0, 20});
    Frames(3);
    ASSERT_EQ(zoneLog->log, std::vector<std::string>{"enter:Car"});
    float before = car->transform()->position().z;
    root->transform()->SetPosition({0, 0, -100});
    Frames(1);
    // Besides the shift, the car drives on for one fixed step. With a step of 0.02 that is 20 *
    // 0.02 = 0.4, so the margin of 0.5 also covers one step more or less in that frame.
    EXPECT_NEAR(car->transform()->position().z, before - 100 + 20 * Time::fixedDeltaTime() * 1, 0.5f);
    EXPECT_NEAR(car->velocity().z, 20.0f, 1e-3f);
    Frames(10);
    EXPECT_EQ(zoneLog->log, std::vector<std::string>{"enter:Car"}) << "no exit/enter from the shift";
}

TEST_F(PhysicsTest, KinematicSwitchFreezesAndAVelocitySetAfterReleaseHolds) {
    Rigidbody* car = Car({0, 0, 0});
    car->SetVelocity({0, 0, 20});
    Frames(5);
    car->SetIsKinematic(true);
    float z = car->transform()->position().z;
    Frames(10);
    EXPECT_FLOAT_EQ(car->transform()->position().z, z);
    car->SetIsKinematic(false);
    // Set after the body is released, and expected to last: half a second at 20 gives the 10 units
    // checked below.
    car->SetVelocity({0, 0, 20});
    car->WakeUp();
    Seconds(0.5f);
    EXPECT_NEAR(car->velocity().z, 20.0f, 1e-3f);
    EXPECT_NEAR(car->transform()->position().z, z + 10.0f, 0.5f);
}

TEST_F(PhysicsTest, CollisionReportsContactsAndRelativeVelocityThenExit) {
    auto* wall = Box("Wall", {0, 0, 5}, {10, 10, 1});
    auto* wallLog = wall->AddComponent<Recorder>();
    Rigidbody* car = Car({0, 0, 0});
    car->SetVelocity({0, 0, 10});
    // The car's front starts at 2 and the wall's near face is at 4.5, so contact comes after about
    // a quarter of a second.
    Seconds(0.5f);
    auto* carLog = car->GetComponent<Recorder>();
    ASSERT_FALSE(carLog->log.empty());
    EXPECT_EQ(carLog->log.front(), "hit:Wall");
    EXPECT_EQ(wallLog->log.front(), "hit:Car");
    ASSERT_GT(carLog->lastEnter.contactCount(), 0);
    EXPECT_LT(carLog->lastEnter.contacts[0].normal.z, -0.9f) << "normal points from the wall to the car";
    EXPECT_NEAR(carLog->lastEnter.relativeVelocity.z, 10.0f, 1.0f);
    // With its front against the wall the car's centre is at 4.5 - 2 = 2.5; the bound leaves some
    // room for overlap. Unhindered it would have reached 5.
    EXPECT_LT(car->transform()->position().z, 3.1f) << "the wall stops the car";
    car->SetVelocity({0, 0, -10});
    Seconds(0.3f);
    EXPECT_EQ(carLog->log.back(), "unhit:Wall");
}

TEST_F(PhysicsTest, IgnoredLayersNeitherTouchNorNotify) {
    Physics::IgnoreLayerCollision(8, 9);
    auto* zone = Box("Zone", {0, 0, 0}, {10, 10, 10}, true);
    zone->SetLayer(9);
    auto* zoneLog = zone->AddComponent<Recorder>();
    Rigidbody* car = Car({0, 0, 0});
    car->gameObject()->SetLayer(8);
    Frames(3);
    EXPECT_TRUE(zoneLog->log.empty());
    // The ignored pair is 8 and 9 only. Changing the layer while the car is already inside must
    // bring the enter that was held back.
    car->gameObject()->SetLayer(0);
    Frames(2);
    EXPECT_EQ(zoneLog->log, std::vector<std::string>{"enter:Car"});
    // Asked in the opposite order to the one it was set in: the pair has no direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
}

TEST_F(PhysicsTest, StaticAndKinematicThingsDoNotTalkToEachOther) {
    // All three objects overlap at the origin. Neither the wall with the zone nor the traffic with
    // the solid wall may give a notice, which leaves the kinematic body in the trigger as the one
    // pair that does.
    auto* zone = Box("Zone", {0, 0, 0}, {10, 10, 10}, true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    auto* wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
    auto* wallLog = wall->AddComponent<Recorder>();
    auto* traffic = Box("Traffic", {0, 0, 0}, {2, 2, 4});
    traffic->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Frames(3);
    EXPECT_EQ(zoneLog->log, std::vector<std::string>{"enter:Traffic"}) << "a kinematic body still reaches triggers";
    EXPECT_TRUE(wallLog->log.empty());
}

TEST_F(PhysicsTest, RaycastFindsTheClosestColliderOnTheMask) {
    Box("Near", {0, 0, 5}, {2, 2, 2})->SetLayer(3);
    Box("Far", {0, 0, 10}, {2, 2, 2});
    Car({0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    // Near is 2 deep around z 5, so its front face is at 4, and the normal there points back along
    // the ray.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The mask has all bits set except that of layer 3, so the ray passes through Near and goes on
    // to Far.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, ~(1 << 3)));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
    // Starting at 15 puts both boxes behind the ray and leaves the car, the one collider here with
    // a body to report.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 15}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.rigidbody, hit.collider->GetComponent<Rigidbody>());
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 3.0f));
}

TEST_F(PhysicsTest, GravityConstraintsAndSleep) {
    auto* go = GameObject::Create("Ball");
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    Seconds(1.0f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.3f);
    // Applied while the ball is falling: the constraint has to hold y at rest even against the
    // fresh -5 set next.
    rb->SetConstraints(FreezePositionY);
    rb->SetVelocity({1, -5, 0});
    Frames(5);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);
    rb->SetSleepThreshold(FLT_MAX);
    // Read before another frame passes, so raising the threshold must put the body to sleep at
    // once, although it was just moving along x. The unchanged x below shows that it then stays
    // put.
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->sleepThreshold(), FLT_MAX);
    Vector3 p = go->transform()->position();
    Frames(5);
    EXPECT_EQ(go->transform()->position().x, p.x);
}

TEST_F(PhysicsTest, KinematicMovePositionCarriesVelocityIntoTheBodyItHits) {
    auto* pusher = Box("Pusher", {0, 0, 0}, {2, 2, 2});
    auto* rb = pusher->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    Rigidbody* car = Car({0, 0, 2.2f});
    pusher->AddComponent<Pusher>();
    Seconds(0.5f);  // 25 fixed steps of 0.2
    // The margin is just over one step of 0.2, so one step more or less in the half second does
    // not fail the test.
    EXPECT_NEAR(pusher->transform()->position().z, 5.0f, 0.21f);
    EXPECT_GT(car->transform()->position().z, 6.0f);
    EXPECT_GT(car->velocity().z, 5.0f) << "the kinematic move has a velocity";
}

} // namespace

#include "engine/physics/CapsuleCollider.h"

namespace {

TEST_F(PhysicsTest, EachShapeAndScaleIsHitWhereItsSurfaceIs) {
    struct Case { const char* what; float hitAt; };
    auto sphere = GameObject::Create("Sphere");
    sphere->transform()->SetPosition({0, 0, 5});
    sphere->AddComponent<SphereCollider>()->SetRadius(1.0f);
    auto capsule = GameObject::Create("Capsule");
    capsule->transform()->SetPosition({10, 0, 10});
    auto* cap = capsule->AddComponent<CapsuleCollider>();
    // Direction 2 lays the capsule along z, so half its height of 4 puts the near end at 10 - 2 =
    // 8. Lying across the ray, it would be hit at 9.5, its radius away from the centre.
    cap->SetDirection(2);
    cap->SetRadius(0.5f);
    cap->SetHeight(4.0f);
    auto scaled = GameObject::Create("Scaled");
    scaled->transform()->SetPosition({20, 0, 5});
    scaled->transform()->SetLocalScale({2, 2, 2});
    scaled->AddComponent<BoxCollider>()->SetCenter({0, 0, 1});  // centre scales too: the box spans 6..8
    // The shapes stand at x 0, 10 and 20, far enough apart for each ray along z to meet its own
    // shape only.
    for (auto [x, name, at] : {std::tuple{0.0f, "Sphere", 4.0f}, {10.0f, "Capsule", 8.0f}, {20.0f, "Scaled", 6.0f}}) {
        SCOPED_TRACE(name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({x, 0, 0}, {0, 0, 1}), hit));
        EXPECT_EQ(hit.collider->gameObject()->name(), name);
        EXPECT_NEAR(hit.distance, at, 1e-3f);
    }
}

} // namespace

#include "engine/render/Camera.h"

namespace {

TEST_F(PhysicsTest, ARayFromTheCameraThroughTheScreenCentrePicksWhatItLooksAt) {
    auto* cam = GameObject::Create("Camera");
    auto* camera = cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 2, -10});
    Box("Target", {0, 2, 10}, {2, 2, 2});
    RaycastHit hit;
    // The target is at the camera's height and straight ahead of it, with its near face at 10 - 1
    // = 9.
    ASSERT_TRUE(Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f, 0}), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Target");
    EXPECT_NEAR(hit.point.z, 9.0f, 0.05f);
}

} // namespace

namespace {
// Notes whether each exit came from a removal or from motion.
class ExitKind : public Component {
    ROADVEX_TYPE(ExitKind)
public:
    std::vector<std::string> log;
    void OnTriggerExit(Collider& o) override {
        // Asked inside the callback, because the answer belongs to the notice being delivered;
        // after the step it reads false again, as AnExitTellsRemovalFromMotion checks at its end.
        log.push_back(o.gameObject()->name() + (Physics::IsRemovalExit() ? ":removed" : ":moved"));
    }
};
} // namespace

TEST_F(PhysicsTest, NoticesOfOneStepFollowCreationOrder) {
    auto* zone = Box("Zone", {0, 0, 0}, {20, 4, 4}, true);
    auto* log = zone->AddComponent<Recorder>();
    std::vector<GameObject*> cars;
    // Interleave throwaway objects so the allocator does not hand out ordered addresses.
    std::vector<GameObject*> junk;
    for (int i = 0; i < 6; ++i) {
        junk.push_back(GameObject::Create("junk"));
        // The cars stand 3 apart from -7.5 to 7.5 and are 2 wide, so they all lie inside the zone
        // without touching each other. They enter together, and only the order of the notices is
        // left to check.
        Rigidbody* rb = Car({-7.5f + 3.0f * i, 0, 0});
        rb->gameObject()->SetName("Car" + std::to_string(i));
    }
    for (auto* j : junk) Object::DestroyImmediate(j);
    Frames(2);
    EXPECT_EQ(log->log, (std::vector<std::string>{"enter:Car0", "enter:Car1", "enter:Car2", "enter:Car3", "enter:Car4",
                                                  "enter:Car5"}));
}

TEST_F(PhysicsTest, AnExitTellsRemovalFromMotion) {
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* kinds = zone->AddComponent<ExitKind>();
    Rigidbody* leaving = Car({0, 0, 0});
    leaving->gameObject()->SetName("Leaving");
    Rigidbody* disabled = Car({0, 0, 0});
    disabled->gameObject()->SetName("Disabled");
    Rigidbody* destroyed = Car({0, 0, 0});
    destroyed->gameObject()->SetName("Destroyed");
    Frames(2);
    // A jump by SetPosition still counts as motion, since the car remains active and keeps its
    // collider.
    leaving->gameObject()->transform()->SetPosition({0, 0, 50});
    Frames(2);
    // Both removals are made before the next frame, so the log also fixes the order of their two
    // exits.
    disabled->gameObject()->SetActive(false);
    Object::Destroy(destroyed->gameObject());
    Frames(2);
    EXPECT_EQ(kinds->log, (std::vector<std::string>{"Leaving:moved", "Disabled:removed", "Destroyed:removed"}));
    EXPECT_FALSE(Physics::IsRemovalExit());
}

// Fixed volumes keep their broadphase box while still, so moving one must still be seen.
TEST_F(PhysicsTest, AFixedVolumeMovedOntoAndOffAStillCarEntersAndExits) {
    auto* zone = Box("Zone", {0, 0, 40}, {4, 4, 4}, true);
    auto* log = zone->AddComponent<Recorder>();
    Car({0, 0, 0});
    // Gives the zone time to come to rest at its first place, far from the car, before it is
    // moved.
    Frames(5);
    ASSERT_TRUE(log->log.empty());
    zone->transform()->SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(log->log, std::vector<std::string>{"enter:Car"});
    zone->transform()->SetPosition({0, 0, -40});
    Frames(2);
    EXPECT_EQ(log->log, (std::vector<std::string>{"enter:Car", "exit:Car"}));
}

// A stay goes to whoever takes it: the sensor's own object or the body it rides on, even when
// nothing on the other side listens.
TEST_F(PhysicsTest, AStayReachesTheListeningSideOnly) {
    struct Case { const char* where; bool onSensor; };
    for (Case c : {Case{"on the sensor", true}, Case{"on the body", false}}) {
        SCOPED_TRACE(c.where);
        Runtime::Reset();
        // The wall has no Recorder, so it is the side where nothing listens.
        Box("Wall", {0, 0, 0}, {1, 1, 1});
        auto* carGo = GameObject::Create("Car");
        auto* rb = carGo->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        // The sensor hangs below the body's object and has no body of its own, so the same overlap
        // can be heard on the child or on the parent.
        auto* sensor = Box("Sensor", {0, 0, 0}, {2, 2, 2}, true, carGo->transform());
        auto* log = (c.onSensor ? sensor : carGo)->AddComponent<Recorder>();
        Frames(5);
        EXPECT_EQ(log->log, std::vector<std::string>{"enter:Wall"});
        EXPECT_GE(log->stays, 3);
    }
}
