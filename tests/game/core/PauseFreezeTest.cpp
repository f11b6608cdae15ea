/*
 * Drives a rigid body through pause and release and checks that it stops, keeps its speed in store
 * and gets it back. EventOnPausePhysics reacts to MnTime::SetPause, while MsnOnPausePhysics reacts
 * to Messenger broadcasts with its event type and sub-type. Car() builds the shared body, and
 * simulated frames carry the state from one call to the next.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventOnPausePhysics.h"
#include "game/core/MnTime.h"
#include "engine/core/Messenger.h"
#include "engine/core/Runtime.h"
#include "game/core/MsnOnPausePhysics.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class Engine3 : public Component {
    ROADVEX_TYPE(Engine3)
};

class PauseFreezeTest : public RoadvexTest::EngineTest {
protected:
    Rigidbody* Car() {
        auto* go = GameObject::Create("Car");
        go->AddComponent<BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        // Without gravity, velocity alone moves the body, so the z positions below can be worked
        // out by hand.
        rb->SetUseGravity(false);
        return rb;
    }
};

TEST_F(PauseFreezeTest, ABodyAtTwentyStandsStillWhilePausedAndMovesOnAtTwenty) {
    Rigidbody* rb = Car();
    auto* freezer = rb->gameObject()->AddComponent<EventOnPausePhysics>();
    auto* script = rb->gameObject()->AddComponent<Engine3>();
    freezer->freeze.scripts.emplace_back(script);
    Frames(1);
    rb->SetVelocity({0, 0, 20});
    Seconds(0.5f);
    MnTime::SetPause(true, false);
    float z = rb->transform()->position().z;
    Seconds(1.0f);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FLOAT_EQ(rb->transform()->position().z, z);
    EXPECT_FALSE(script->enabled());
    // The 20 stored at the first pause has to outlive this repeated call, or the speed check after
    // release fails.
    MnTime::SetPause(true, false);  // no second notice: still one freeze
    MnTime::SetPause(false, false);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(script->enabled());
    Seconds(0.5f);
    EXPECT_NEAR(rb->velocity().z, 20.0f, 1e-3f);
    // Half a second at 20 gives 10 units. The tolerance of 0.5 leaves room for one frame's travel,
    // 20/60 or about 0.33.
    EXPECT_NEAR(rb->transform()->position().z, z + 10.0f, 0.5f);
}

TEST_F(PauseFreezeTest, CreatedWhilePausedItFreezesAtItsFirstFrameAndWithoutABodyStillSwitchesScripts) {
    // The pause comes before the components exist, so they have to find the paused state
    // themselves instead of waiting for a notice.
    MnTime::SetPause(true, false);
    Rigidbody* rb = Car();
    rb->gameObject()->AddComponent<EventOnPausePhysics>();
    auto* bare = GameObject::Create("Sign");
    auto* freezer = bare->AddComponent<EventOnPausePhysics>();
    auto* script = bare->AddComponent<Engine3>();
    freezer->freeze.scripts.emplace_back(script);
    Frames(1);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(script->enabled());
    MnTime::SetPause(false, false);
    EXPECT_TRUE(script->enabled());
}

TEST_F(PauseFreezeTest, TheBusVersionObeysEveryMessageOfItsSubType) {
    Rigidbody* rb = nullptr;
    MsnOnPausePhysics* msn = nullptr;
    {
        Engine::ActivationBatch batch;  // configured before it comes to life and registers
        rb = Car();
        msn = rb->gameObject()->AddComponent<MsnOnPausePhysics>();
        msn->eventType = "Freeze";
        msn->subType = "Police";
    }
    auto send = [](const char* sub, bool flag) { Engine::Messenger::Broadcast("Freeze", sub, flag); };
    int paused = 0, released = 0;
    msn->onPause.AddListener([&] { ++paused; });
    msn->onUnPause.AddListener([&] { ++released; });
    rb->SetVelocity({0, 0, 5});
    send("Traffic", true);
    EXPECT_FALSE(rb->isKinematic()) << "another sub-type changes nothing";
    send("Police", false);  // a release with no freeze before: velocity from the store (zero)
    EXPECT_EQ(released, 1);
    EXPECT_EQ(rb->velocity(), Vector3(0, 0, 0));
    // The stray release zeroed the velocity, so it is set again to give the next freeze something
    // to store.
    rb->SetVelocity({0, 0, 5});
    send("Police", true);
    // The repeated freeze must not replace the stored 5 with the speed of the halted body; the
    // last check depends on that.
    send("Police", true);
    EXPECT_EQ(paused, 2) << "raised also when the state does not change";
    EXPECT_TRUE(msn->isPaused);
    send("Police", false);
    EXPECT_NEAR(rb->velocity().z, 5.0f, 1e-4f);
}

} // namespace
