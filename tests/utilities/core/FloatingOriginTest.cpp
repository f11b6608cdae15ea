/*
 * Exercises a component that shifts the world back towards the origin once the player has moved
 * too far from it. Build creates a player root and a world root, puts the component on the player
 * and arms it; a test then places the player by hand, steps frames and reads positions back. The
 * threshold is 100 unless a test changes it through SetThreshold. Counters in Toggles show which
 * roots were switched off during a move.
 */
#include <cfloat>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"
#include "utilities/core/FloatingOrigin.h"

using namespace Engine;
using Utilities::FloatingOrigin;

namespace {

// A root switched off for the shift is on again by the end of the frame, so activeSelf alone can't
// show it; the counter keeps the trace.
class Toggles : public Component {
    ROADVEX_TYPE(Toggles)
public:
    int disables = 0;
    void OnDisable() override { ++disables; }
};

class FloatingOriginTest : public RoadvexTest::EngineTest {
protected:
    GameObject* player = nullptr;
    GameObject* world = nullptr;
    FloatingOrigin* origin = nullptr;

    void Build(bool snap) {
        player = GameObject::Create("Car");
        player->SetTag("Player");
        player->AddComponent<Toggles>();
        world = GameObject::Create("Road");
        world->SetTag("FloatOrigin");
        world->transform()->SetPosition({10, 0, 10});
        world->AddComponent<Toggles>();
        origin = player->AddComponent<FloatingOrigin>();
        origin->threshold = 100;
        origin->enablethresholdMod = snap;
        origin->logging = false;
        // The player spends one frame away from zero so that thresholdReady turns true, then goes
        // back to the exact origin so the tests start from round numbers.
        player->transform()->SetPosition({0.5f, 0, 0});
        Frames(1);  // any distance above 0 arms it
        player->transform()->SetPosition({0, 0, 0});
    }
};

TEST_F(FloatingOriginTest, ACrossingMovesTheTaggedRootsBySnappedOrFullShift) {
    struct Case { bool snap; Vector3 shift; Vector3 end; };
    // The player goes to (100.5, 3, 20). Snapped, x shifts by 100 and leaves 0.5, while z = 20 is
    // under one whole step of 100 and stays. Unsnapped, x and z shift in full to 0. Height keeps
    // its 3 in both cases.
    for (Case c : {Case{true, {100, 0, 0}, {0.5f, 3, 20}}, Case{false, {100.5f, 0, 20}, {0, 3, 0}}}) {
        SCOPED_TRACE(c.snap);
        Runtime::Reset();
        Build(c.snap);
        ASSERT_TRUE(origin->thresholdReady());
        auto* untagged = GameObject::Create("Sky");
        untagged->transform()->SetPosition({1, 2, 3});
        player->transform()->SetPosition({100.5f, 3, 20});
        Frames(1);
        EXPECT_NEAR(player->transform()->position().x, c.end.x, 1e-4f);
        EXPECT_NEAR(player->transform()->position().y, c.end.y, 1e-4f);
        EXPECT_NEAR(player->transform()->position().z, c.end.z, 1e-4f);
        EXPECT_NEAR(world->transform()->position().x, 10 - c.shift.x, 1e-4f);
        EXPECT_NEAR(world->transform()->position().z, 10 - c.shift.z, 1e-4f);
        EXPECT_EQ(untagged->transform()->position(), Vector3(1, 2, 3));
        EXPECT_EQ(world->GetComponent<Toggles>()->disables, 1) << "a FloatOrigin root is switched off for the move";
        EXPECT_TRUE(world->activeSelf());
        EXPECT_EQ(player->GetComponent<Toggles>()->disables, 0) << "the Player root stays on";
        // What remains after the shift lies under the threshold, so a second frame must not move
        // anything again.
        Frames(1);
        EXPECT_NEAR(player->transform()->position().x, c.end.x, 1e-4f) << "one shift only";
    }
}

TEST_F(FloatingOriginTest, NegativePositionsSnapTowardsZero) {
    Build(true);
    // The shift is cut towards zero to -100, leaving -23.5; rounding down would shift by -200 and
    // leave the player at 76.5.
    player->transform()->SetPosition({-123.5f, 0, 0});
    Frames(1);
    EXPECT_NEAR(player->transform()->position().x, -23.5f, 1e-4f);
}

TEST_F(FloatingOriginTest, EventsFireNearTheThresholdAndAroundTheShiftButNotWhenInactive) {
    Build(false);
    int previous = 0, before = 0, after = 0;
    origin->onFloatingPrevious.AddListener([&] { ++previous; });
    origin->onFloatingBefore.AddListener([&] { EXPECT_TRUE(origin->floating()); ++before; });
    origin->onFloatingAfter.AddListener([&] { EXPECT_FALSE(origin->floating()); ++after; });
    player->transform()->SetPosition({99.96f, 0, 0});  // d^2 = 9992 > 10000 - 10
    // The early event repeats on every frame spent near the threshold, hence 2 calls for 2 frames
    // and no shift yet.
    Frames(2);
    EXPECT_EQ(previous, 2);
    EXPECT_EQ(before, 0);
    player->transform()->SetPosition({101, 0, 0});
    Frames(1);
    EXPECT_EQ(previous, 3) << "also on the shift frame";
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    origin->SetActive(false);
    player->transform()->SetPosition({500, 0, 0});
    Frames(2);
    EXPECT_EQ(previous, 3);
    EXPECT_EQ(player->transform()->position().x, 500.0f);
}

TEST_F(FloatingOriginTest, FarBodiesAreSentToSleepAfterTheShift) {
    Build(false);
    origin->physicsThreshold = 100;
    auto body = [&](Vector3 p) {
        auto* go = GameObject::Create("Body", world->transform());
        go->transform()->SetPosition(p);
        go->AddComponent<SphereCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        return rb;
    };
    Rigidbody* far = body({220, 0, 0});   // 120 after the shift of 100
    Rigidbody* near = body({190, 0, 0});  // 90 after it
    // The small z matters: x = 100 alone would sit exactly on the threshold, while 100 squared
    // plus 1 is 10001, just past 10000.
    player->transform()->SetPosition({100, 0, 1});
    Frames(1);
    // A sleep threshold of FLT_MAX is how the far body differs from the near one, which has an
    // ordinary finite value.
    EXPECT_EQ(far->sleepThreshold(), FLT_MAX);
    EXPECT_TRUE(far->IsSleeping());
    EXPECT_FLOAT_EQ(near->sleepThreshold(), 0.14f);
    EXPECT_FALSE(near->IsSleeping());
}

TEST_F(FloatingOriginTest, SetThresholdTakesEffectAtOnce) {
    Build(false);
    origin->SetThreshold(50);
    EXPECT_FLOAT_EQ(origin->thresholdSqr(), 2500);
    // 60 lies between the new threshold of 50 and the old one of 100, so a shift here proves that
    // the squared value in use was refreshed by the setter.
    player->transform()->SetPosition({60, 0, 0});
    Frames(1);
    EXPECT_NEAR(player->transform()->position().x, 0.0f, 1e-4f);
}

} // namespace
