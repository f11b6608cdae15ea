/*
 * Checks how a client's registry ties ids to views, and how a view's ownership and its acceptance
 * of stream data work. No server runs here; the one test that needs an actor number gets it from
 * offline mode and a joined room. View and client know of each other, so whichever is destroyed
 * first has to release the other.
 */
#include "engine/rooms/NetworkView.h"
#include "engine/rooms/RoomsClient.h"

#include <gtest/gtest.h>

using namespace Engine::Rooms;

TEST(RoomsViewRegistry, IdsAreUniqueAndCanChangeAtRunTime) {
    RoomsClient client;
    NetworkView a, b;
    auto& views = client.Views();
    EXPECT_TRUE(views.Register(a, 5));
    EXPECT_FALSE(views.Register(b, 5)) << "taken";
    EXPECT_FALSE(views.Register(b, 0));
    EXPECT_TRUE(views.Register(b, 6));
    // An avatar gets its fixed id: the old one is released.
    EXPECT_TRUE(views.Register(b, 2001));
    EXPECT_EQ(views.Find(6), nullptr);
    EXPECT_EQ(views.Find(2001), &b);
    EXPECT_EQ(b.ViewId(), 2001);
    // 6 became free when b moved to 2001. By taking it, a gives up 5 in turn.
    EXPECT_TRUE(views.Register(a, 6));
    EXPECT_EQ(views.Find(5), nullptr);
}

TEST(RoomsViewRegistry, ADestroyedViewLeavesTheRegistry) {
    RoomsClient client;
    {
        NetworkView v;
        client.Views().Register(v, 1001);
        EXPECT_EQ(client.Views().Count(), 1u);
    }
    EXPECT_EQ(client.Views().Find(1001), nullptr);
    // And a view that outlives its client no longer points at it.
    NetworkView survivor;
    {
        RoomsClient shortLived;
        shortLived.Views().Register(survivor, 3);
    }
    EXPECT_FALSE(survivor.IsRegistered());
    EXPECT_FALSE(survivor.IsMine());
    EXPECT_FALSE(survivor.Rpc("rTest", CallTarget::All, false));
}

TEST(RoomsViewRegistry, OwnershipFollowsTheIdUnlessSet) {
    RoomsClient client;
    client.SetOfflineMode(true);
    client.JoinRandomRoom({}, 1);  // local actor 1, master
    NetworkView scene, mine, theirs;
    // Without an explicit owner the id decides: 12 gives 0, 1001 gives actor 1 and 2001 gives
    // actor 2.
    client.Views().Register(scene, 12);
    client.Views().Register(mine, 1001);
    client.Views().Register(theirs, 2001);
    EXPECT_EQ(scene.OwnerActor(), 0);
    EXPECT_TRUE(scene.IsMine()) << "scene views are the master's";
    EXPECT_TRUE(mine.IsMine());
    EXPECT_EQ(theirs.OwnerActor(), 2);
    EXPECT_FALSE(theirs.IsMine());
    theirs.SetOwnerActor(1);
    EXPECT_TRUE(theirs.IsMine());
}

TEST(RoomsViewRegistry, StreamDataNewestWinsPerSender) {
    RoomsClient client;
    NetworkView v;
    client.Views().Register(v, 2001);
    struct Step { int sender; uint32_t sequence; bool accepted; };
    // Sender 2 gets 5 through, then the repeated 5 and the late 4 are refused, and 6 passes.
    // Sender 3 may still start at 1, because sequences are tracked for each sender.
    for (auto step : {Step{2, 5, true}, Step{2, 5, false}, Step{2, 4, false}, Step{2, 6, true},
                      Step{3, 1, true}, Step{3, 1, false}}) {
        EXPECT_EQ(v.AcceptStream(step.sender, step.sequence), step.accepted) << step.sender << "/" << step.sequence;
    }
}
