#include "engine/rooms/CallPolicy.h"

#include "RoomsFixture.h"

#include <gtest/gtest.h>

using namespace Engine::Rooms;

TEST(RoomsCallPolicy, TheGamesPolicyListsItsCallsAndWhoSendsThem) {
    CallPolicy p = RoomsTest::GamePolicy();
    ASSERT_FALSE(p.IsOpen());
    struct Case { const char* name; CallRule rule; };
    for (auto c : {Case{"rLockRoom", CallRule::Any}, Case{"rSpawnMyAvatar", CallRule::Any},
                   Case{"rSyncStart", CallRule::MasterOnly}, Case{"rSetWeather", CallRule::MasterOnly},
                   Case{"rSpawnTraffic", CallRule::MasterOnly}, Case{"rResetPos", CallRule::MasterOnly},
                   Case{"rReverse", CallRule::MasterOnly}, Case{"rWin", CallRule::OwnerOnly},
                   Case{"rHorn", CallRule::OwnerOnly}, Case{"rSpark", CallRule::OwnerOnly},
                   Case{"rBuildPart", CallRule::OwnerOnly}, Case{"rBuildPaint", CallRule::OwnerOnly},
                   Case{"rSetProfile", CallRule::OwnerOnly}}) {
        auto rule = p.RuleFor("roadvex", c.name);
        ASSERT_TRUE(rule) << c.name;
        EXPECT_EQ(*rule, c.rule) << c.name;
    }
    EXPECT_FALSE(p.RuleFor("roadvex", "rAnythingElse"));
    EXPECT_FALSE(p.RuleFor("another-game", "rLockRoom"));
    EXPECT_FALSE(p.KnowsApplication("another-game"));
}

TEST(RoomsCallPolicy, BrokenFilesAreRefusedWithAReason) {
    for (const char* text : {"", "[1,2]", "{\"apps\":{}}", "{\"applications\":{\"g\":{}}}",
                             "{\"applications\":{\"g\":{\"calls\":{\"rX\":\"everyone\"}}}}",
                             "{\"applications\":{\"g\":{\"calls\":{\"rX\":1}}}}"}) {
        std::string error;
        EXPECT_FALSE(CallPolicy::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(CallPolicy::LoadFile("/nonexistent/policy.json", error));
}

TEST(RoomsCallPolicy, WithoutAFileEverythingIsAllowed) {
    CallPolicy open;
    EXPECT_TRUE(open.KnowsApplication("anything"));
    EXPECT_EQ(open.RuleFor("anything", "rX"), CallRule::Any);
}
