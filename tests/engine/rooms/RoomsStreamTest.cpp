// Streamed views, and the main client on the engine's frame loop.
#include "RoomsFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace RoomsTest;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Streams the way a car does: a float, a vector, a quaternion.
class CarState : public Engine::Component, public StreamObserver {
    // The macro takes the class's own name, so renaming the class means changing it here too.
    ROADVEX_TYPE(CarState)
public:
    float dir = 0;
    Vector3 velocity;
    Quaternion rotation;
    // Counting each direction separately lets a test show that values arrived and also that
    // neither side was asked to do the other's job.
    int writes = 0, reads = 0;
    // One body serves both directions: a writing stream takes the fields, a reading one overwrites
    // them. Both ends run the same three calls, so their order is the wire order.
    void OnSerializeView(ViewStream& s) override {
        (s.IsWriting() ? writes : reads)++;
        s.Serialize(dir);
        s.Serialize(velocity);
        s.Serialize(rotation);
    }
};

class RoomsStream : public RoadvexTest::EngineTest {};

} // namespace

TEST_F(RoomsStream, TheOwnerWritesAndTheCopyReadsInOrderEvenWhenDisabled) {
    ServerThread server;
    Player a(server.Port()), b(server.Port());
    ASSERT_TRUE(Meet(a, b));
    auto* owner = Engine::GameObject::Create("car")->AddComponent<CarState>();
    auto* copy = Engine::GameObject::Create("car copy")->AddComponent<CarState>();
    // Disabling the copy must not stop its reads; if it did, the wait below would time out.
    copy->SetEnabled(false);
    NetworkView ownerView, copyView;
    ownerView.Observe(owner, owner);
    copyView.Observe(copy, copy);
    // The shared id pairs the two views. 1001 belongs to actor 1, which is the first player, so
    // the same number is "mine" on one client and not on the other.
    a.client.Views().Register(ownerView, 1001);
    b.client.Views().Register(copyView, 1001);
    ASSERT_TRUE(ownerView.IsMine());
    ASSERT_FALSE(copyView.IsMine());

    owner->dir = -0.5f;
    owner->velocity = Vector3(1, 2, 3);
    owner->rotation = Quaternion(0, 0.7071f, 0, 0.7071f);
    // Waiting for velocity.z is enough for the checks on dir and rotation, because a single
    // OnSerializeView call reads all three before the predicate is tried again.
    ASSERT_TRUE(PumpUntil({&a.client, &b.client}, [&] { return copy->velocity.z == 3.0f; }));
    EXPECT_EQ(copy->dir, -0.5f);
    EXPECT_EQ(copy->velocity.x, 1.0f);
    EXPECT_EQ(copy->rotation.y, 0.7071f);
    EXPECT_EQ(owner->reads, 0) << "the owner never reads";
    EXPECT_EQ(copy->writes, 0) << "a copy never writes";
    // Without this, the two zero counts would also hold if the owner's stream had never run.
    EXPECT_GT(owner->writes, 0);
}

TEST_F(RoomsStream, DataForAnUnknownViewIsDropped) {
    ServerThread server;
    Player a(server.Port()), b(server.Port());
    ASSERT_TRUE(Meet(a, b));
    auto* owner = Engine::GameObject::Create("car")->AddComponent<CarState>();
    NetworkView ownerView;
    ownerView.Observe(owner, owner);
    a.client.Views().Register(ownerView, 1001);
    // The second client registers no view for 1001. Waiting for two drops shows that streaming
    // carries on after the first one.
    ASSERT_TRUE(PumpUntil({&a.client, &b.client}, [&] { return b.client.Statistics().streamsDropped >= 2; }));
    EXPECT_EQ(b.client.Statistics().streamsReceived, 0u);
}

TEST_F(RoomsStream, ADestroyedComponentNoLongerObservesNorAnswers) {
    auto* go = Engine::GameObject::Create("car");
    auto* state = go->AddComponent<CarState>();
    NetworkView view;
    view.Observe(state, state);
    bool ran = false;
    view.OnCall("rHorn", [&](const RemoteCall&) { ran = true; }, state);
    // Destroying the object takes its component along, while the view is a local that lives on.
    // Both the observer and the call handler were tied to that component, so both must go.
    Engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(view.Observers().empty());
    EXPECT_FALSE(view.AnswersCall("rHorn"));
    EXPECT_FALSE(view.Dispatch({1, 0, "rHorn", {}}));
    EXPECT_FALSE(ran);
}

TEST_F(RoomsStream, TheFrameLoopServicesTheMainClient) {
    ServerThread server;
    RoomsClient& main = RoomsClient::Main();
    Recorder recorder;
    main.AddListener(&recorder);
    RoomsSettings s;
    s.port = server.Port();
    main.SetSettings(s);
    main.ConnectUsingSettings("v1");
    // One deadline covers both loops: connecting and entering the room share the three seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!recorder.Saw("connected") && std::chrono::steady_clock::now() < deadline) {
        // Nothing pumps the main client by hand here, so progress has to come from the engine's
        // frames. The short sleep gives the server thread time to answer.
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(recorder.Saw("connected"));
    main.CreateRoom({});
    while (!main.InRoom() && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(main.InRoom());
    // A reset leaves the main client fresh, and says nothing about it.
    Engine::Runtime::Reset();
    EXPECT_FALSE(main.IsConnected());
    EXPECT_FALSE(main.InRoom());
    EXPECT_FALSE(recorder.Saw("left"));
}
