/*
 * Runs the local advert service on simulated frames and compares the events it raises with exact
 * expected lists. Calls such as load and show return at once; their events are queued on the
 * dispatcher and arrive as Take steps the frames. The script sets outcomes such as failures,
 * rewards and refills. By default an advert closes after its scripted time, but with a
 * ButtonPresenter it stays up until the test calls the stored callback.
 */
#include "engine/sdk/LocalAds.h"

#include <gtest/gtest.h>

#include <set>

#include "SdkTestSupport.h"

using namespace Engine::Sdk;

namespace {

// Stands in for the window's overlay: holds the close button until the test presses it.
class ButtonPresenter : public IAdPresenter {
public:
    // Keeping the callback instead of calling it is what holds the advert open. Its flag says
    // whether the advert was watched to the end.
    void ShowFullScreen(AdKind kind, const std::string& placement, std::function<void(bool)> closed) override {
        shown.push_back(placement);
        close = std::move(closed);
    }
    void SetBannerVisible(bool visible, BannerPosition) override { banner.push_back(visible); }
    std::vector<std::string> shown;
    std::vector<bool> banner;
    std::function<void(bool)> close;
};

// Turns each event into a short text, so that order, repeats and missing events all show up in one
// list comparison.
class LocalAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads.onInterstitialReady += [this] { Note("ready"); };
        ads.onInterstitialLoadFailed += [this](AdError e) { Note("load failed " + std::to_string(e.code)); };
        ads.onInterstitialOpened += [this] { Note("opened"); };
        ads.onInterstitialShowSucceeded += [this] { Note("show succeeded"); };
        ads.onInterstitialShowFailed += [this](AdError) { Note("show failed"); };
        ads.onInterstitialClosed += [this] { Note("closed"); };
        ads.onRewardedVideoAvailabilityChanged += [this](bool a) { Note(a ? "available" : "unavailable"); };
        ads.onRewardedVideoOpened += [this] { Note("rv opened"); };
        ads.onRewardedVideoStarted += [this] { Note("rv started"); };
        ads.onRewardedVideoEnded += [this] { Note("rv ended"); };
        ads.onRewardedVideoRewarded += [this](AdPlacement p) {
            Note("rewarded " + p.placementName + " " + p.rewardName + " " + std::to_string(p.rewardAmount));
        };
        ads.onRewardedVideoShowFailed += [this](AdError) { Note("rv show failed"); };
        ads.onRewardedVideoClosed += [this] { Note("rv closed"); };
        ads.onBannerLoaded += [this] { Note("banner loaded"); };
        ads.onBannerLoadFailed += [this](AdError) { Note("banner failed"); };
    }
    void Note(const std::string& e) {
        events.push_back(e);
        eventFrames.push_back(frame);
    }
    // Steps frames until the given simulated time has passed, then hands over the events and
    // empties the list, so each call returns just what came since the last one. eventFrames is not
    // emptied and covers the whole test.
    std::vector<std::string> Take(double seconds = 10) {
        for (double end = frames.Time() + seconds; frames.Time() < end;) {
            ++frame;
            frames.Step();
        }
        return std::exchange(events, {});
    }

    // The dispatcher is declared first because frames and ads are built on it; members are
    // destroyed in reverse order, so it outlives both.
    SdkDispatcher dispatcher;
    TestSdk::Frames frames{dispatcher};
    LocalAds ads{dispatcher};
    std::vector<std::string> events;
    std::vector<int> eventFrames;
    int frame = 0;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(LocalAdsTest, InterstitialLoadsShowsForItsTimeAndCloses) {
    ads.ShowInterstitial("early");
    EXPECT_EQ(Take(), Events{"show failed"});
    ads.LoadInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_EQ(Take(1), Events{"ready"});
    EXPECT_TRUE(ads.IsInterstitialReady());

    ads.ShowInterstitial("result");
    EXPECT_TRUE(ads.Showing());
    // Stops half a second before the advert's end, so "closed" must still be missing. The next
    // Take(1) ends half a second after it.
    EXPECT_EQ(Take(ads.script().showSeconds - 0.5), (Events{"opened", "show succeeded"}));
    EXPECT_EQ(Take(1), Events{"closed"});
    EXPECT_FALSE(ads.Showing());
    // Showing uses the advert up; another needs a new load.
    EXPECT_FALSE(ads.IsInterstitialReady());
    // Every event came in a frame of its own.
    EXPECT_EQ(std::set<int>(eventFrames.begin(), eventFrames.end()).size(), eventFrames.size());
    // Readiness queries are recorded along with actions, including the three made by this test's
    // own checks. The early show is listed although it failed.
    EXPECT_EQ(ads.calls().Calls(), (Events{"ShowInterstitial(early)", "LoadInterstitial", "IsInterstitialReady",
                                           "IsInterstitialReady", "ShowInterstitial(result)", "IsInterstitialReady"}));
}

TEST_F(LocalAdsTest, RewardedVideoPaysWithPlacementAndAmountThenComesBack) {
    ads.ShowRewardedVideo("continue");  // before Init: nothing to show
    EXPECT_EQ(Take(), Events{"rv show failed"});
    ads.Init("app-key");
    EXPECT_EQ(Take(), Events{"available"});
    ads.script().rewardAmount = 2;
    ads.script().rewardName = "Cash";
    ads.ShowRewardedVideo("continue");
    // Availability drops as soon as the show is called, before the "unavailable" event has been
    // delivered.
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    EXPECT_EQ(Take(), (Events{"rv opened", "unavailable", "rv started", "rv ended", "rewarded continue Cash 2", "rv closed",
                              "available"}));
    // A repeated frame number would make the set smaller than the list, so equal sizes mean no two
    // events shared a frame.
    EXPECT_EQ(std::set<int>(eventFrames.begin(), eventFrames.end()).size(), eventFrames.size());

    // With no refill scripted, the list below ends at "rv closed" without "available". The empty
    // placement name is replaced by DefaultRewardedVideo.
    ads.script().rewardedAvailable = false;
    ads.ShowRewardedVideo("");
    EXPECT_EQ(Take(), (Events{"rv opened", "unavailable", "rv started", "rv ended", "rewarded DefaultRewardedVideo Cash 2",
                              "rv closed"}));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
}

TEST_F(LocalAdsTest, ScriptedFailures) {
    // Failures are counts that attempts use up: with 1, the first load fails and the next
    // succeeds.
    ads.script().interstitialLoadFailures = 1;
    ads.script().bannerLoadFailures = 1;
    ads.LoadInterstitial();
    ads.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    EXPECT_EQ(Take(), (Events{"load failed 509", "banner failed"}));
    ads.LoadInterstitial();
    Take();
    ads.script().showFailures = 1;
    ads.ShowInterstitial();
    EXPECT_EQ(Take(), Events{"show failed"});
    EXPECT_TRUE(ads.IsInterstitialReady());  // a failed show keeps the advert
}

TEST_F(LocalAdsTest, BannerShowsOnLoadAndFollowsHideDisplayDestroy) {
    auto presenter = std::make_shared<ButtonPresenter>();
    ads.SetPresenter(presenter);
    ads.DisplayBanner();
    EXPECT_FALSE(ads.BannerVisible());  // nothing loaded yet
    ads.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    ads.onBannerLoaded += [this] { ads.HideBanner(); };  // what the menus do: hidden until wanted
    EXPECT_EQ(Take(), Events{"banner loaded"});
    EXPECT_FALSE(ads.BannerVisible());
    ads.DisplayBanner();
    EXPECT_TRUE(ads.BannerVisible());
    ads.DestroyBanner();
    ads.DisplayBanner();
    EXPECT_FALSE(ads.BannerVisible());
    // True comes from the load, false from the handler's hide, true from the display and false
    // from the destroy. The displays before loading and after destroying never reach the
    // presenter.
    EXPECT_EQ(presenter->banner, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(ads.calls().Count("LoadBanner(Smart, Bottom)"), 1u);
}

TEST_F(LocalAdsTest, PresenterCloseButtonEndsTheAdvertOnceAndEarlyCloseEarnsNothing) {
    auto presenter = std::make_shared<ButtonPresenter>();
    ads.SetPresenter(presenter);
    ads.Init("k");
    ads.LoadInterstitial();
    Take();
    ads.ShowInterstitial("menu");
    EXPECT_EQ(Take(60), (Events{"opened", "show succeeded"}));  // stays up until closed
    presenter->close(true);
    // A second press must add no second "closed".
    presenter->close(true);
    EXPECT_EQ(Take(), Events{"closed"});

    ads.ShowRewardedVideo("wheel");
    Take();
    // False means closed early, so "rewarded" must not appear, yet the next video still becomes
    // available.
    presenter->close(false);
    EXPECT_EQ(Take(), (Events{"rv closed", "available"}));
    EXPECT_EQ(presenter->shown, (Events{"menu", "wheel"}));
}

TEST_F(LocalAdsTest, PendingEventsDieWithTheStandIn) {
    auto gone = std::make_unique<LocalAds>(dispatcher);
    int heard = 0;
    gone->onInterstitialReady += [&] { ++heard; };
    gone->LoadInterstitial();
    // The ready event is still queued on the shared dispatcher, which outlives the service.
    // Stepping the frames afterwards must not call into the destroyed object.
    gone.reset();
    Take();
    EXPECT_EQ(heard, 0);
}
