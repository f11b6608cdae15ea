#include "engine/sdk/SdkDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SdkTestSupport.h"
#include "engine/core/Log.h"

using Engine::Sdk::SdkDispatcher;

TEST(SdkDispatcher, DeliversOneEventPerFrameInOrderAndNeverInsidePost) {
    SdkDispatcher d;
    std::vector<int> got;
    d.Post([&] { got.push_back(1); });
    d.Post([&] { got.push_back(2); });
    d.Post([&] { got.push_back(0); }, 0.5);  // later, though posted before the next one
    d.Post([&] { got.push_back(3); });
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(d.Update(0.01));
    EXPECT_EQ(got, (std::vector<int>{1}));
    d.Update(0.02);
    d.Update(0.03);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(d.Update(0.4));
    EXPECT_TRUE(d.Update(0.5));
    EXPECT_EQ(got.back(), 0);
}

TEST(SdkDispatcher, EventPostedByAnEventWaitsForTheNextFrame) {
    SdkDispatcher d;
    int n = 0;
    d.Post([&] { d.Post([&] { ++n; }); });
    d.Update(1);
    EXPECT_EQ(n, 0);
    d.Update(1);
    EXPECT_EQ(n, 1);
}

TEST(SdkDispatcher, GoneOwnerDropsItsEventsAndAThrowIsLogged) {
    SdkDispatcher d;
    Engine::LogCapture log;
    int n = 0;
    auto owner = std::make_shared<int>(0);
    d.Post(owner, [&] { ++n; });
    d.Post([] { throw std::runtime_error("bad handler"); });
    d.Post([&] { ++n; });
    owner.reset();
    for (int i = 0; i < 3; ++i) d.Update(i);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(log.Contains("bad handler"));
}
