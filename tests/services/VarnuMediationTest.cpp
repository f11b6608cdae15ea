/*
 * Drives the mediation component against a scripted local ad service and checks which calls reach
 * that service, what the player is paid and what happens to the music. The fixture hands the ad
 * service to the registry and keeps a raw pointer to it, so a test can script failures and count
 * calls. A shown advert stays open in the held presenter until Close says whether it was watched
 * to the end. Anything the first load depends on is scripted before Make, because Make starts the
 * ads and lets a second pass.
 */
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/sdk/LocalAds.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/MnMixer.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/PlayerStore.h"
#include "services/ServiceFixture.h"
#include "services/VarnuMediation.h"

using namespace Engine;
using Engine::Sdk::AdKind;
using Engine::Sdk::BannerPosition;
using Engine::Sdk::LocalAds;
using Services::VarnuMediation;

namespace {

// Holds the advert open until the test closes it, as the overlay's close button does.
class HeldPresenter : public Sdk::IAdPresenter {
public:
    // Empty while no advert is waiting for an answer; Close relies on that to tell whether one is
    // open.
    std::function<void(bool)> close;
    // Counts full-screen adverts of either kind, since the kind passed in is ignored.
    int shown = 0;
    void ShowFullScreen(AdKind, const std::string&, std::function<void(bool)> closed) override {
        ++shown;
        close = std::move(closed);
    }
    void SetBannerVisible(bool, BannerPosition) override {}
};

class MediationTest : public RoadvexTest::ServiceTest {
protected:
    // Borrowed: SetUp moves the owning pointer into Sdk::Services, so this is usable only while
    // the registry keeps that object.
    LocalAds* ads = nullptr;
    std::shared_ptr<HeldPresenter> presenter = std::make_shared<HeldPresenter>();
    VarnuMediation* mediation = nullptr;
    Game::MnPlayer* wallet = nullptr;

    void SetUp() override {
        ServiceTest::SetUp();
        auto local = std::make_unique<LocalAds>();
        // Taken before the move below, which leaves local empty.
        ads = local.get();
        // Short enough that the one second in Make, or the half second in Close, covers a whole
        // load.
        ads->script().loadSeconds = 0.1;
        ads->SetPresenter(presenter);
        Sdk::Services::SetAds(std::move(local));
        wallet = Game::MnPlayer::ins();
        GameObject::Create("SceneAudio")->AddComponent<Game::MnSceneAudio>();
    }
    // With networkUp false the ads stay uninitialised, so no video can be ready until the test
    // calls Init itself. The second that passes here counts towards the timings in the tests.
    void Make(bool networkUp = true) {
        if (networkUp) ads->Init("test");
        mediation = GameObject::Create("Mediation")->AddComponent<VarnuMediation>();
        Seconds(1);
    }
    // Answers the open advert, then gives the mediation half a second to react. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Close(bool watchedToEnd) {
        ASSERT_TRUE(presenter->close) << "no advert is open";
        presenter->close(watchedToEnd);
        // Cleared so that a second Close without a new advert fails instead of answering the old
        // one again.
        presenter->close = nullptr;
        Seconds(0.5f);
    }
    int Cash() const { return wallet->playerSave.cash; }
};

// One row of the reward table; paid is the expected change in cash, not the balance. Without an
// available video, watchedToEnd is not read.
struct RewardCase {
    const char* name;
    bool noAds;
    bool available;
    bool watchedToEnd;
    int paid;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RewardCase; a failing row is then printed by its name.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardTable : public MediationTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTable, TheMenusVideoPaysOnlyForAWatchedVideo) {
    const RewardCase& c = GetParam();
    ads->script().rewardedAvailable = c.available;
    if (c.noAds) Game::PlayerStore::SetAdDisabled(true);
    Make();
    int before = Cash();
    // The menu's video pays 500 cash.
    mediation->ShowRewarded([this] { wallet->AddCash(500, false, 0, false); });
    // Nothing opens when no video is available, and Close would then fail, hence the condition on
    // it below.
    Seconds(0.5f);
    EXPECT_EQ(presenter->shown, c.available ? 1 : 0);
    if (c.available) Close(c.watchedToEnd);
    // Long enough for a late or repeated payment to show up in the difference.
    Seconds(5);
    EXPECT_EQ(Cash() - before, c.paid);
    // The no-ads purchase stops banners and interstitials before they reach the ad service, while
    // the rewarded video above still pays.
    if (c.noAds) {
        mediation->ShowBanner();
        mediation->ShowInterstitial();
        Seconds(1);
        EXPECT_EQ(ads->calls().Count("DisplayBanner"), 0);
        EXPECT_EQ(ads->calls().Count("ShowInterstitial"), 0);
        EXPECT_FALSE(ads->BannerVisible());
    }
}

// The values after the name are noAds, available, watchedToEnd and paid. The names become part of
// the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rewarded, RewardTable,
                         ::testing::Values(RewardCase{"WatchedToTheEnd", false, true, true, 500},
                                           RewardCase{"ClosedEarly", false, true, false, 0},
                                           RewardCase{"NotAvailable", false, false, true, 0},
                                           RewardCase{"NoAdsStillPays", true, true, true, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// A request made while no video is ready has to be dropped together with its action. If the action
// were kept, watching the second video would run the first one too.
TEST_F(MediationTest, AStaleActionNeverPaysForALaterVideo) {
    Make(false);
    int first = 0, second = 0;
    mediation->ShowRewarded([&] { ++first; });  // no video yet
    ads->Init("test");
    Seconds(1);
    mediation->ShowRewarded([&] { ++second; });
    Seconds(0.5f);
    Close(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MediationTest, ALoadedBannerWaitsHiddenForAScreen) {
    Make();
    EXPECT_TRUE(ads->calls().Contains("LoadBanner(Smart, Bottom)"));
    EXPECT_FALSE(ads->BannerVisible());
    mediation->ShowBanner();
    EXPECT_TRUE(ads->BannerVisible());
    mediation->HideBanner();
    EXPECT_FALSE(ads->BannerVisible());
}

// The scripted failure leaves no interstitial ready after Make, so both requests have to wait.
// They collapse into one pending request, which is shown as soon as the manual load succeeds.
TEST_F(MediationTest, TwoRequestsWhileNoneIsReadyShowOneAndTheNextLoadsOnClose) {
    ads->script().interstitialLoadFailures = 1;
    Make();
    mediation->ShowInterstitial();
    mediation->ShowInterstitial();
    ads->LoadInterstitial();
    Seconds(1);
    EXPECT_EQ(ads->calls().Count("ShowInterstitial"), 1);
    // Counted before closing, so that the one extra load can be put down to the close.
    int loads = int(ads->calls().Count("LoadInterstitial"));
    Close(true);
    EXPECT_EQ(int(ads->calls().Count("LoadInterstitial")), loads + 1);
    EXPECT_TRUE(ads->IsInterstitialReady());
}

// The forced advert at about 10.5 s restarts the five minutes: the plain request near 310 s is
// refused although more than 300 s have passed since the start.
TEST_F(MediationTest, FreeAdvertsComeEveryFiveMinutesOrOnceWhenForced) {
    Make();  // 1 s after start
    auto shows = [&] { return ads->calls().Count("ShowInterstitial"); };
    Seconds(9);
    mediation->ShowFreeAdd(false);
    Seconds(0.5f);
    EXPECT_EQ(shows(), 0u) << "at 10 s";
    mediation->ShowFreeAdd(true);
    Seconds(0.5f);
    EXPECT_EQ(shows(), 1u);
    Close(true);
    mediation->ShowFreeAdd(true);
    Seconds(0.5f);
    EXPECT_EQ(shows(), 1u) << "the forced one comes once";
    // The waits since the forced advert now add up to 299.5 s: three half seconds and these 298.
    Seconds(299 - 1.0f);
    mediation->ShowFreeAdd(false);
    Seconds(0.5f);
    EXPECT_EQ(shows(), 1u) << "299 s after the last free one";
    Seconds(2);
    mediation->ShowFreeAdd(false);
    Seconds(0.5f);
    EXPECT_EQ(shows(), 2u) << "301 s after the last free one";
}

TEST_F(MediationTest, MusicIsMutedDuringAnAdvertWithoutTouchingTheSavedVolume) {
    // Saved before Make, so both the stored and the live volume are 0.8 when the advert starts.
    wallet->playerSave.music = 0.8f;
    wallet->Save();
    Make();
    auto* mixer = GameObject::Create("Mixer")->AddComponent<Game::MnMixer>();
    mixer->audioMixer = AudioMixer::CreateDefault();
    // Turns the mixer's decibels back into a volume from 0 to 1: -80 dB gives 0, and -16 dB gives
    // -16 / 80 + 1 = 0.8.
    auto heard = [&] { return mixer->audioMixer->GetFloat("music") / 80.0f + 1.0f; };
    mediation->ShowInterstitial();
    Seconds(0.5f);
    EXPECT_TRUE(Game::MnSceneAudio::musicMuted);
    EXPECT_NEAR(heard(), 0.0f, 1e-4);
    wallet->Save();  // a reward's save while the advert runs
    // A fresh object loaded from storage shows what the save wrote, not what the wallet holds in
    // memory. Muting through playerSave.music would have stored 0 here.
    Game::PlayerSave stored;
    stored.Load();
    EXPECT_FLOAT_EQ(stored.music, 0.8f);
    Close(true);
    EXPECT_FALSE(Game::MnSceneAudio::musicMuted);
    EXPECT_NEAR(heard(), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(wallet->playerSave.music, 0.8f);
}

TEST_F(MediationTest, TheNoAdsGrantStopsAdvertsAtOnce) {
    Make();
    mediation->ShowBanner();
    // No time passes before the next check, so the visible banner has to go within this call.
    mediation->AdDisable(true);
    EXPECT_FALSE(ads->BannerVisible());
    mediation->ShowInterstitial();
    Seconds(1);
    EXPECT_EQ(ads->calls().Count("ShowInterstitial"), 0u);
}

TEST_F(MediationTest, ASecondCopyFromASceneReloadRemovesItself) {
    Make();
    auto* copy = GameObject::Create("Mediation")->AddComponent<VarnuMediation>();
    // Tells whether the copy is still alive; the raw pointer would dangle once the copy has
    // removed itself.
    Ref<VarnuMediation> ref(copy);
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(VarnuMediation::ins.Get(), mediation);
}

} // namespace
