// The rooms server against hostile peers on loopback: floods of handshakes and
// of silent connections, cache fillers, joiners that stop reading, and damaged
// datagrams, while real players keep playing.
#include "RoomsFixture.h"

#include "engine/rooms/HostilePeers.h"
#include "engine/rooms/RoomsSoak.h"

#include <gtest/gtest.h>

using namespace RoomsTest;

TEST(RoomsFlood, ALivePairAndNewcomersAreServedThroughEveryFlood) {
    SoakOptions o;
    o.seconds = 8;
    o.server.policy = TestPolicy();
    o.server.maxCachedBytes = 8 * 1024 * 1024;  // the fillers reach it
    o.halfOpenAddresses = 2;
    o.halfOpenPerBurst = 2000;
    o.halfOpenEveryMs = 2000;
    o.silentAddresses = 4;
    o.silentPerAddress = 200;
    o.server.helloTimeoutMs = 2000;
    SoakFigures f = RunSoak(o);
    ASSERT_EQ(f.error, "");
    SCOPED_TRACE(f.Summary());
    EXPECT_TRUE(f.pairStayedConnected);
    EXPECT_EQ(f.pairCalls, f.pairCallsSent);
    EXPECT_LT(f.pairP99Ms, 50);
    EXPECT_GE(f.probes, 5);
    EXPECT_EQ(f.probesFailed, 0);
    EXPECT_LT(f.connectMaxMs, 2000);
    EXPECT_LT(f.peakMemoryMb, 300);
    // Each defence had work to do.
    EXPECT_GT(f.counters.connectsRefused, 0u);
    EXPECT_GT(f.counters.connectsTimedOut, 0u);
    EXPECT_GT(f.counters.silentCutOff, 0u);
    EXPECT_GT(f.counters.slowCutOff, 0u);
    EXPECT_GT(f.counters.cacheRefused, 0u);
    EXPECT_LE(f.counters.cachedBytes, o.server.maxCachedBytes);
    std::printf("%s\n", f.Summary().c_str());
}
