// The short soak of the rooms server: a live pair and newcomers on loopback
// while every kind of hostile peer runs at once. The long one is a bench.
#include "engine/rooms/RoomsSoak.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace Engine::Rooms;

// AddressSanitizer's shadow memory and quarantine count in the process's resident size.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROADVEX_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ROADVEX_UNDER_ASAN 1
#endif

TEST(RoomsFloodSoak, ALivePairAndNewcomersAreServedThroughEveryFlood) {
    SoakOptions o;
    o.seconds = 8;
    std::string error;
    auto policy = CallPolicy::Parse(R"({"applications": {"roadvex": {"calls": {"rTest": "any"}}}})", error);
    ASSERT_TRUE(policy) << error;
    o.server.policy = *policy;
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
#ifndef ROADVEX_UNDER_ASAN
    EXPECT_LT(f.peakMemoryMb, 160);  // the whole process: pair, hostile peers and server
#endif
    // Each defence had work to do.
    EXPECT_GT(f.counters.connectsRefused, 0u);
    EXPECT_GT(f.counters.connectsTimedOut, 0u);
    EXPECT_GT(f.counters.silentCutOff, 0u);
    EXPECT_GT(f.counters.slowCutOff, 0u);
    EXPECT_GT(f.counters.cacheRefused, 0u);
    EXPECT_LE(f.counters.cachedBytes, o.server.maxCachedBytes);
    std::printf("%s\n", f.Summary().c_str());
}
