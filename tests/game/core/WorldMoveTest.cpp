/*
 * Checks that the world root steps back as a car drives away, while the car's true position can
 * still be worked out. The first test places a car by hand and follows two shifts; the second runs
 * one long physics drive without WorldMove and again with it, and compares the results. Objects
 * that must move together hang under the root, since a shift moves the root and its children
 * follow.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MnWorld.h"
#include "game/core/TransformExtensions.h"
#include "game/core/WorldMove.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Game::MnWorld;
using Game::TransformExtensions;
using Game::WorldMove;

namespace {

class WorldMoveTest : public RoadvexTest::EngineTest {};

TEST_F(WorldMoveTest, CrossingOneHundredShiftsTheRootOnceAndWorldPosKeepsTheTruePosition) {
    auto* root = GameObject::Create("World");
    root->AddComponent<MnWorld>();
    auto* car = GameObject::Create("Car", root->transform());
    car->transform()->SetPosition({0, 0, 99});
    car->AddComponent<WorldMove>();
    auto* outside = GameObject::Create("Outside");
    outside->transform()->SetPosition({3, 0, 150});
    Frames(2);
    EXPECT_EQ(root->transform()->position().z, 0.0f);
    // 101 passes the limit of 100, so the root goes to -100 and the car lands at 101 - 100 = 1.
    // That is back under the limit, so three frames bring one shift, not three.
    car->transform()->SetPosition({0, 0, 101});
    Frames(3);
    EXPECT_EQ(root->transform()->position(), Vector3(0, 0, -100));
    EXPECT_NEAR(car->transform()->position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(TransformExtensions::WorldPos(car->transform()).z, 101.0f, 1e-4f);
    EXPECT_EQ(outside->transform()->position(), Vector3(3, 0, 150));

    // A local z of 201 under a root at -100 is 101 in the world, past the limit again.
    car->transform()->SetLocalPosition({0, 0, 201});
    Frames(3);
    EXPECT_EQ(root->transform()->position(), Vector3(0, 0, -200));
    MnWorld::ins()->Reposition({0, 0, 5});
    EXPECT_EQ(root->transform()->position(), Vector3(0, 0, -205));
}

// The race as the physics sees it: one dynamic car through 80 checkpoint triggers past 60
// parked kinematic traffic boxes, with and without the world root stepping back.
struct DriveResult {
    std::vector<std::string> entered;
    float worldZ = 0;
    float speed = 0;
    float rootZ = 0;
};

class Gate : public Component {
    ROADVEX_TYPE(Gate)
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { log->push_back(gameObject()->name() + "<" + other.gameObject()->name()); }
};

DriveResult Drive(bool shiftWorld) {
    Runtime::Reset();
    DriveResult r;
    constexpr int kPlayer = 8, kCheckpoint = 9, kTraffic = 10;
    // Gates ignore the 31 layers other than the player's, so traffic cannot add entries to the
    // log.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kPlayer) Physics::IgnoreLayerCollision(kCheckpoint, layer);
    auto* root = GameObject::Create("World");
    root->AddComponent<MnWorld>();
    for (int i = 0; i < 80; ++i) {
        auto* gate = GameObject::Create("Checkpoint" + std::to_string(i), root->transform());
        gate->SetLayer(kCheckpoint);
        gate->transform()->SetPosition({0, 1, 20.0f + i * 10.0f});
        gate->AddComponent<BoxCollider>()->SetSize({8, 4, 1});
        gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
        // The gates keep a pointer to the local result, so this scene must not be stepped once
        // Drive returns.
        gate->AddComponent<Gate>()->log = &r.entered;
    }
    for (int i = 0; i < 60; ++i) {
        auto* car = GameObject::Create("TrafficCar", root->transform());
        car->SetLayer(kTraffic);
        // Traffic is centred at x = 6 or -6 and 2 wide, so it reaches in to 5, while the player
        // spans -1 to 1.
        car->transform()->SetPosition({i % 2 ? 6.0f : -6.0f, 1, 15.0f + i * 13.0f});
        car->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4.5f});
        car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    auto* player = GameObject::Create("Player", root->transform());
    player->SetLayer(kPlayer);
    player->transform()->SetPosition({0, 1, 0});
    player->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4.5f});
    auto* body = player->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(1200);
    body->SetVelocity({0, 0, 30});
    if (shiftWorld) player->AddComponent<WorldMove>();
    // 28 s at 30 units a second covers 840, past the last gate at 20 + 79 * 10 = 810, and enough
    // for eight shifts of 100.
    Runtime::Advance(28.0f);
    r.worldZ = TransformExtensions::WorldPos(player->transform()).z;
    r.speed = body->velocity().z;
    r.rootZ = root->transform()->position().z;
    return r;
}

TEST_F(WorldMoveTest, AHeadlessDriveThroughEightyTriggersIsTheSameWithTheWorldShifting) {
    DriveResult still = Drive(false);
    DriveResult shifting = Drive(true);
    ASSERT_EQ(still.entered.size(), 80u);
    EXPECT_EQ(still.entered.front(), "Checkpoint0<Player");
    EXPECT_EQ(still.entered.back(), "Checkpoint79<Player");
    // Comparing the ordered lists catches a gate that a shift makes fire twice, late or not at
    // all.
    EXPECT_EQ(shifting.entered, still.entered);
    EXPECT_LE(shifting.rootZ, -800.0f) << "the world did step back";
    EXPECT_EQ(still.rootZ, 0.0f);
    EXPECT_NEAR(shifting.worldZ, still.worldZ, 0.01f);
    EXPECT_NEAR(shifting.speed, 30.0f, 1e-3f);
    EXPECT_NEAR(still.speed, 30.0f, 1e-3f) << "the parked traffic was never touched";
}

} // namespace
