#include "engine/sdk/Services.h"

#include <gtest/gtest.h>

#include "SdkTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataFolder.h"
#include "engine/sdk/DeviceId.h"
#include "engine/sdk/LocalAds.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Sdk;

class ServicesTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        DataFolder::SetPath(tmp.path());
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        DataFolder::ClearOverride();
    }
    TestSdk::TempFolder tmp;
};

TEST_F(ServicesTest, StandInsAnswerThroughTheFrameLoop) {
    bool signedIn = false;
    Services::GamesService().onUserLoginSucceeded += [&] { signedIn = true; };
    Services::GamesService().Initialize();
    std::string list = "no answer";
    Services::Purchasing().Initialize({{"gold", ProductType::Consumable, {}}}, {});
    Seconds(1);
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(Services::Purchasing().IsInitialized());

    Services::Ads().LoadInterstitial();
    bool ready = false;
    Services::Ads().onInterstitialReady += [&] { ready = true; };
    Seconds(1);
    EXPECT_TRUE(ready);
}

TEST_F(ServicesTest, DeviceIdIsStableAndResetStartsServicesAfresh) {
    std::string id = Services::DeviceId();
    EXPECT_TRUE(DeviceId::IsValid(id));
    Services::Push().Initialize("app");
    EXPECT_EQ(Services::Push().SubscriptionUserId(), id);

    Services::Ads().LoadInterstitial();
    Services::GamesService().Initialize();
    Runtime::Reset();
    EXPECT_TRUE(dynamic_cast<LocalAds&>(Services::Ads()).calls().Calls().empty());
    Seconds(1);
    EXPECT_FALSE(Services::GamesService().IsInitialized());  // the sign-in died with the reset
    EXPECT_EQ(Services::DeviceId(), id);

    auto mine = std::make_unique<LocalAds>();
    LocalAds* raw = mine.get();
    Services::SetAds(std::move(mine));
    Services::Ads().ShowInterstitial("x");
    EXPECT_EQ(raw->calls().Count("ShowInterstitial"), 1u);
}
