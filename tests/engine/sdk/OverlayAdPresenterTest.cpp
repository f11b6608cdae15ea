#include "engine/sdk/OverlayAdPresenter.h"

#include <gtest/gtest.h>

#include "engine/render/FrameDescription.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/sdk/LocalAds.h"
#include "engine/window/Screen.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Sdk;

namespace {

// A window's renderer as far as the overlay can tell: counts the 2D quads of each frame.
class CountingDevice : public RenderDevice {
public:
    static inline size_t lastQuads = 0;
    std::string name() const override { return "Counting"; }
    bool isNull() const override { return false; }
    void DrawScene(const FrameDescription&, RenderStats&) override {}
    void Draw2D(const Frame2D& frame, RenderStats&) override { lastQuads = frame.vertices.size() / 4; }
    bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
};

class OverlayAdPresenterTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Graphics::SetDevice(std::make_unique<CountingDevice>());
        Graphics::Install();
    }
    void TearDown() override {
        Graphics::UseNullDevice();
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(OverlayAdPresenterTest, FullScreenAdvertIsDrawnForItsTimeThenCloses) {
    OverlayAdPresenter overlay(2.0);
    std::vector<bool> closed;
    overlay.ShowFullScreen(AdKind::Interstitial, "result", [&](bool full) { closed.push_back(full); });
    Frames(1);
    EXPECT_GT(CountingDevice::lastQuads, 3u);  // panel, button and text
    Seconds(1.5f);
    EXPECT_TRUE(overlay.Showing());
    EXPECT_TRUE(closed.empty());
    Seconds(1.0f);
    EXPECT_EQ(closed, std::vector<bool>{true});
    Frames(1);
    EXPECT_EQ(CountingDevice::lastQuads, 0u);
}

TEST_F(OverlayAdPresenterTest, CloseButtonEndsTheAdvertEarly) {
    OverlayAdPresenter overlay(5.0);
    std::vector<bool> closed;
    overlay.ShowFullScreen(AdKind::RewardedVideo, "wheel", [&](bool full) { closed.push_back(full); });
    Frames(2);
    Rect button = OverlayAdPresenter::CloseButtonRect();
    EXPECT_GT(button.x, Screen::width() / 2.0f);
    EXPECT_FALSE(overlay.HandleClick(Vector2(10, 10)));
    EXPECT_TRUE(overlay.HandleClick(button.center()));
    EXPECT_FALSE(overlay.HandleClick(button.center()));
    EXPECT_EQ(closed, std::vector<bool>{false});
}

TEST_F(OverlayAdPresenterTest, BannerStripFollowsItsVisibility) {
    OverlayAdPresenter overlay;
    overlay.SetBannerVisible(true, BannerPosition::Bottom);
    Frames(1);
    EXPECT_GE(CountingDevice::lastQuads, 1u);
    overlay.SetBannerVisible(false, BannerPosition::Bottom);
    Frames(1);
    EXPECT_EQ(CountingDevice::lastQuads, 0u);
}

TEST_F(OverlayAdPresenterTest, RewardedVideoThroughTheOverlayPaysAfterItsTime) {
    LocalAds ads;
    ads.SetPresenter(std::make_shared<OverlayAdPresenter>(ads.script().showSeconds));
    int reward = 0;
    ads.onRewardedVideoRewarded += [&](AdPlacement p) { reward += p.rewardAmount; };
    ads.Init("k");
    Seconds(1);
    ads.ShowRewardedVideo("continue");
    Seconds(static_cast<float>(ads.script().showSeconds) - 0.5f);
    EXPECT_EQ(reward, 0);
    EXPECT_TRUE(ads.Showing());
    Seconds(1);
    EXPECT_EQ(reward, 1);
    EXPECT_FALSE(ads.Showing());
}
