// Remote copies eased towards their owners between stream updates.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Runtime.h"
#include "game/arena/ManuelViewID.h"
#include "game/arena/SyncRT_P.h"
#include "game/arena/SyncRV_P.h"
#include "game/arena/SyncT_P.h"

#include <gtest/gtest.h>

using namespace ArenaTest;
using Engine::Vector3;
using Engine::Rooms::RoomsClient;
using Engine::Rooms::ViewStream;

namespace {

// In the offline room the local player is actor 1 (its car holds view 1001), so a view of
// actor 2 is someone else's copy.
constexpr int kCopyView = 2001;

// Starts a race in the offline room, then gives the tests two helpers: Make builds a synced body
// under a chosen view id, and Feed plays a stream update straight into its view, so a copy can be
// driven without a second player.
class Smoothing : public OfflineArena {
protected:
    void SetUp() override {
        OfflineArena::SetUp();
        StartRace();
        Frames(2);
    }
    template <class Sync>
    Sync* Make(int viewId, bool kinematic = false) {
        // The batch holds activation back until Make returns, so the view id and the body settings
        // are in place before the components wake. A component that woke earlier would decide
        // whose copy it is without its id.
        Engine::ActivationBatch batch;
        auto* go = Engine::GameObject::Create("Synced");
        auto* rb = go->AddComponent<Engine::Rigidbody>();
        // Gravity would add movement and velocity of its own to the values compared below.
        rb->SetUseGravity(false);
        rb->SetIsKinematic(kinematic);
        go->AddComponent<Game::PhotonView>()->viewID = viewId;
        return go->AddComponent<Sync>();
    }
    // Packs the values and reads them back through the view, as an update from the owner would
    // arrive. The stream has no field names, so write must put the values in the order in which
    // the component reads them.
    static void Feed(Game::PhotonView& view, const std::function<void(ViewStream&)>& write) {
        auto out = ViewStream::ForWriting();
        write(out);
        auto in = ViewStream::ForReading(out.Data());
        view.OnSerializeView(in);
    }
};

TEST_F(Smoothing, OwnersAndCopiesOutsideARoomNeverMoveThemselves) {
    auto* own = Make<Game::SyncRT_P>(1002);
    auto* ownLerp = Make<Game::SyncT_P>(1003);
    // By the end of this frame the components have worked out that they are not remote copies and
    // switched themselves off.
    Frames(1);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(ownLerp->enabled());
    // Plants a pending correction by hand: if either component still ran, ten frames would carry
    // it visibly away from the origin.
    own->deltaPos = Vector3(5, 0, 0);
    own->timeLeft = 1;
    ownLerp->pos = Vector3(5, 0, 0);
    Frames(10);
    EXPECT_EQ(own->transform()->position(), Vector3());
    EXPECT_EQ(ownLerp->transform()->position(), Vector3());

    // A view whose id is taken (or never given) is nobody's copy.
    auto* clash = Make<Game::SyncRT_P>(1001);
    Frames(1);
    EXPECT_FALSE(clash->enabled());

    // Out of the room even a copy stays put.
    RoomsClient::Main().LeaveRoom();
    // Created after leaving, with the same id that gives an enabled copy inside the room, so only
    // the missing room can account for the difference.
    auto* copy = Make<Game::SyncRT_P>(kCopyView);
    Frames(1);
    EXPECT_FALSE(copy->enabled());
}

// The received position becomes a correction, target minus current position, and Approach adds dt
// / approachTime of it on each call.
TEST_F(Smoothing, EachFrameAppliesItsShareOfTheLastCorrection) {
    auto* copy = Make<Game::SyncRT_P>(kCopyView);
    Frames(1);
    ASSERT_TRUE(copy->enabled());
    copy->SetEnabled(false);  // stepped by hand below
    Feed(*copy->photonView, [](ViewStream& s) { s.Write(Vector3(10, 0, 0)); });
    EXPECT_EQ(copy->deltaPos, Vector3(10, 0, 0));
    // 2 % a frame at approachTime 1 and 0.02 s frames; the correction is not reduced as it goes.
    for (int i = 0; i < 3; ++i) copy->Approach(0.02f);
    // Three steps of 0.02 * 10 give 0.6. Had the correction shrunk as it was applied, the result
    // would be a little less.
    EXPECT_NEAR(copy->transform()->position().x, 0.6f, 1e-5f);
    EXPECT_EQ(copy->deltaPos, Vector3(10, 0, 0));
    // A new update replaces it, measured from where the copy is now.
    Feed(*copy->photonView, [](ViewStream& s) { s.Write(Vector3(1.6f, 0, 0)); });
    // The copy stands at 0.6, so a target of 1.6 leaves 1.0 to go. The unapplied rest of the first
    // correction is dropped, not added.
    EXPECT_NEAR(copy->deltaPos.x, 1.0f, 1e-5f);
    // approachTime 0 takes the whole correction at once.
    copy->approachTime = 0;
    // From 0.6 this is a correction of 2.4, taken in a single step. Zero needs its own case, as dt
    // / approachTime would divide by it.
    Feed(*copy->photonView, [](ViewStream& s) { s.Write(Vector3(3, 0, 0)); });
    copy->Approach(0.02f);
    EXPECT_NEAR(copy->transform()->position().x, 3.0f, 1e-5f);
}

TEST_F(Smoothing, TheCorrectionRunsOutAfterApproachTime) {
    auto* copy = Make<Game::SyncRT_P>(kCopyView);
    Frames(1);
    copy->SetEnabled(false);
    Feed(*copy->photonView, [](ViewStream& s) { s.Write(Vector3(0, 0, 1)); });
    // 200 steps of 0.02 s are 4 s, four times approachTime. As the correction keeps its full size,
    // only the time limit stops the copy: without it z would end at 4. The tolerance of 0.03
    // leaves room for one extra step of 0.02.
    for (int i = 0; i < 200; ++i) copy->Approach(0.02f);
    // About one whole correction, then nothing more.
    EXPECT_NEAR(copy->transform()->position().z, 1.0f, 0.03f);
}

// The owner sends position + velocity * deltaTime, which makes up for the time until its next
// update. Here z is 2 + 10 * 0.05 = 2.5.
TEST_F(Smoothing, TheOwnerSendsWhereItWillBeOneIntervalOn) {
    auto* own = Make<Game::SyncRT_P>(1002);
    Frames(1);
    own->transform()->SetPosition(Vector3(1, 0, 2));
    own->rigid->SetVelocity(Vector3(0, 0, 10));
    auto out = ViewStream::ForWriting();
    own->photonView->OnSerializeView(out);
    auto in = ViewStream::ForReading(out.Data());
    Vector3 sent;
    ASSERT_TRUE(in.Read(sent));
    EXPECT_NEAR(sent.z, 2.0f + 10 * own->deltaTime, 1e-4f);
    EXPECT_FLOAT_EQ(own->deltaTime, 0.05f);
}

TEST_F(Smoothing, VelocitiesApproachOnThePhysicsStepAndTheOwnerTracksItsAcceleration) {
    auto* copy = Make<Game::SyncRV_P>(kCopyView);
    auto* own = Make<Game::SyncRV_P>(1004);
    Frames(1);
    EXPECT_TRUE(copy->enabled());
    // Switched off so that the physics step cannot add a share of its own to the one applied by
    // hand.
    copy->SetEnabled(false);
    Feed(*copy->photonView, [](ViewStream& s) {
        s.Write(Vector3(0, 0, 4));
        s.Write(Vector3(0, 1, 0));
    });
    // A share of 0.02 of the way from 0 to 4 gives 0.08.
    copy->Approach(0.02f);
    EXPECT_NEAR(copy->rigid->velocity().z, 0.08f, 1e-4f);

    own->rigid->SetVelocity(Vector3(0, 0, 1));
    // Each call measures against the velocity seen by the call before, so this one sets the
    // baseline of 1. The next finds (1.2 - 1) / 0.02 = 10, and the velocity sent is 1.2 + 10 *
    // 0.05 = 1.7.
    own->DeltaVelocity(0.02f);
    own->rigid->SetVelocity(Vector3(0, 0, 1.2f));
    own->DeltaVelocity(0.02f);
    EXPECT_NEAR(own->deltaVel.z, 10.0f, 1e-3f);
    auto out = ViewStream::ForWriting();
    own->photonView->OnSerializeView(out);
    auto in = ViewStream::ForReading(out.Data());
    Vector3 vel;
    ASSERT_TRUE(in.Read(vel));
    EXPECT_NEAR(vel.z, 1.2f + 10.0f * 0.05f, 1e-3f);
}

// The same update would give a free body a velocity of 0.08 after one step. A kinematic body is
// left at zero.
TEST_F(Smoothing, KinematicCopiesKeepTheirVelocity) {
    auto* copy = Make<Game::SyncRV_P>(kCopyView, true);
    Frames(1);
    copy->SetEnabled(false);
    Feed(*copy->photonView, [](ViewStream& s) {
        s.Write(Vector3(0, 0, 4));
        s.Write(Vector3());
    });
    copy->Approach(0.02f);
    EXPECT_EQ(copy->rigid->velocity(), Vector3());
}

TEST_F(Smoothing, LerpChasesTheLastPose) {
    auto* copy = Make<Game::SyncT_P>(kCopyView);
    Frames(1);
    ASSERT_TRUE(copy->enabled());
    copy->SetEnabled(false);
    Feed(*copy->photonView, [](ViewStream& s) {
        s.Write(Vector3(10, 0, 0));
        s.Write(Engine::Quaternion::identity());
    });
    copy->Lerp(0.02f);  // 10 per second: a fifth of the way
    EXPECT_NEAR(copy->transform()->localPosition().x, 2.0f, 1e-4f);
    // One second at 10 per second is a factor of 10, which unclamped would throw the copy from 2
    // to 2 + 8 * 10 = 82. The factor has to stop at 1, so a long frame lands on the target.
    copy->Lerp(1.0f);
    EXPECT_NEAR(copy->transform()->localPosition().x, 10.0f, 1e-4f);
}

TEST_F(Smoothing, AFixedViewIdFromTheScene) {
    Engine::GameObject* go = nullptr;
    {
        // The fixed id must be set before the components wake at the end of this scope, because
        // that is when it is handed to the view and registered. The checks therefore stand after
        // the closing brace.
        Engine::ActivationBatch batch;
        go = Engine::GameObject::Create("TrafficSpawner");
        go->AddComponent<Game::PhotonView>();
        go->AddComponent<Game::ManuelViewID>()->manuelViewID = Game::kViewTrafficSpawner;
    }
    EXPECT_EQ(go->GetComponent<Game::PhotonView>()->ViewID(), Game::kViewTrafficSpawner);
    // The room's registry holds the address of the view inside the component, not a copy, so
    // updates for this id reach the component itself.
    EXPECT_EQ(RoomsClient::Main().Views().Find(Game::kViewTrafficSpawner), &go->GetComponent<Game::PhotonView>()->view());
}

} // namespace
