// Reliable calls over a bad network: late, jittery, lossy and duplicating.
#include "RoomsFixture.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace RoomsTest;

TEST(RoomsSoak, EveryReliableCallArrivesOnceAndInOrderOverALossyLink) {
    ServerThread server;
    Player sender(server.Port());
    // The receiver sits behind a simulated link; it is good while the two meet.
    Player receiver(server.Port(), "v1", LinkConditions{});
    auto both = std::vector<RoomsClient*>{&sender.client, &receiver.client};
    ASSERT_TRUE(Meet(sender, receiver));

    // Then it turns bad, both ways: 250 ms late, +/- 100 ms, 20 % lost, 5 % twice.
    receiver.client.SetLinkConditions(LinkConditions{250, 100, 0.20, 0.05, 11});
    const int kCalls = 24;  // 40 a second, every third one buffered
    int sent = 0;
    auto next = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil(both, [&] {
        if (sent < kCalls && std::chrono::steady_clock::now() >= next) {
            sender.scene.Rpc("rTest", CallTarget::Others, sent % 3 == 0, {int32_t{sent}});
            ++sent;
            next += std::chrono::milliseconds(25);
        }
        return static_cast<int>(receiver.calls.size()) >= kCalls;
    }, 15)) << receiver.calls.size() << " arrived";
    PumpUntil(both, [] { return false; }, 0.3);  // a duplicate would show up by now
    ASSERT_EQ(receiver.calls.size(), static_cast<size_t>(kCalls));
    for (int i = 0; i < kCalls; ++i) EXPECT_EQ(receiver.calls[i], "rTest " + std::to_string(i) + " from 1");
    EXPECT_TRUE(receiver.client.IsConnected());
}
