// The result screen's sums, the wheel, the continue window and the gauges, on small fixtures.
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/arena/ArenaFixture.h"
#include "game/arena/MnArena.h"
#include "game/frontend/UIHelper.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/race/MnMission.h"
#include "game/race/MnUiControl.h"
#include "game/race/MnUiScore.h"
#include "game/race/UIGame.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Cash rounds to the nearest whole number, with halves going to the even one: 12.5 gives 12 and
// 13.5 gives 14. The stored score drops the fraction before doubling: 13.5 gives 13 × 2 = 26, not
// 27, and 99.9 gives 99 × 2 = 198.
TEST(ResultSums, CashRoundsHalfToEvenAndTheStoredScoreDoublesTheWholePart) {
    struct Case { float score; int cash, stored; };
    for (Case c : {Case{12.5f, 12, 24}, Case{13.5f, 14, 26}, Case{12.4f, 12, 24}, Case{0, 0, 0}, Case{99.9f, 100, 198}}) {
        EXPECT_EQ(MnUiScore::CashOf(c.score), c.cash) << c.score;
        EXPECT_EQ(MnUiScore::StoredScoreOf(c.score), c.stored) << c.score;
    }
}

TEST(ResultSums, ADrawAboveEightyAlwaysGivesTimesTwoAndTenOrLessCanGiveAny) {
    auto segs = MnUiScore::Segments();
    // A segment is eligible when its chance is at least the draw. Above 80 only the one with
    // chance 100 is left, so any pick lands on it.
    for (int r = 81; r <= 100; ++r)
        for (int pick = 0; pick < 5; ++pick) EXPECT_EQ(MnUiScore::DrawSegment(segs, r, pick).mult, 2);
    std::map<int, int> seen;
    // At a draw of 10 all five segments are eligible, and five different multipliers show that
    // each pick reaches another one.
    for (int pick = 0; pick < 5; ++pick) ++seen[MnUiScore::DrawSegment(segs, 10, pick).mult];
    EXPECT_EQ(seen.size(), 5u) << "each of the five segments once";
    EXPECT_EQ(MnUiScore::DrawSegment(segs, 30, 0).mult, 1);
    EXPECT_EQ(MnUiScore::DrawSegment(segs, 30, 3).mult, 1) << "40, 100 and 80 are eligible: 1, 2, 3, then round";
}

// An offline race with a wallet, a mission and the score screen. The rewarded-ad hook is replaced
// by one that only stores the callback, so no test waits for an ad.
class ResultScreen : public ArenaTest::OfflineArena {
protected:
    void SetUp() override {
        OfflineArena::SetUp();
        GameObject::Create("Clock")->AddComponent<MnTime>();
        GameObject::Create("Wallet")->AddComponent<MnPlayer>();
        mission = GameObject::Create("Mission")->AddComponent<MnMission>();
        auto* go = GameObject::Create("Score");
        arrow = GameObject::Create("Arrow", go->transform());
        button = GameObject::Create("Button", go->transform());
        score = go->AddComponent<MnUiScore>();
        score->adsArrow.Reset(arrow);
        score->adsButton.Reset(button);
        StartRace();
        Frames(2);
        UIHelper::showRewarded = [this](std::function<void()> a) { pending = std::move(a); };
    }
    void TearDown() override {
        // The hook is global and its lambda holds this fixture, so it must be gone before the
        // fixture is.
        UIHelper::showRewarded = nullptr;
        OfflineArena::TearDown();
    }
    MnMission* mission = nullptr;
    MnUiScore* score = nullptr;
    GameObject *arrow = nullptr, *button = nullptr;
    std::function<void()> pending;
};

TEST_F(ResultScreen, ALostCareerRoundCostsFiftyEnergyDownToZeroAndSetsTheWait) {
    MnAssets::ins()->gameMode.mode = "Career";
    for (auto [before, after] : {std::pair{100, 50}, {30, 0}, {0, 0}}) {
        auto& save = MnPlayer::ins()->playerSave;
        save.energy = before;
        // Set back to the default date, so a wait left by the previous row can't pass for a new
        // one.
        save.waitT = DateTime();
        score->SetWin(false);
        EXPECT_EQ(save.energy, after) << before;
        // The added second allows for the time between SetWin and this comparison.
        EXPECT_GT(save.waitT.AddSeconds(1), DateTime::Now()) << "the wait is set even at 0";
        // Closes the screen so that the next row's SetWin starts afresh.
        score->DisableAll();
    }
}

TEST_F(ResultScreen, TheScoreIsItsFiveLinesAndAWinDoublesAllButTheBonus) {
    mission->totalDistance = 1.2f;
    mission->topSpeed = 150;
    mission->timer = 40;
    mission->currentInfo.overtakes = 3;
    mission->targetInfo.missionBonus = 500;
    mission->targetInfo.missionTime = 60;
    mission->timeLeft = 12;
    score->SetWin(true);
    // 1.2·50·2 + 3·2·10 + 150·2 + 500 + 12·2·2 (time left counts on a win with a limit)
    EXPECT_FLOAT_EQ(score->ComputeScore(false), 120 + 60 + 300 + 500 + 48);
    EXPECT_FLOAT_EQ(score->ComputeScore(true), 120 + 60 + 300 + 1000 + 48) << "the arena's win bonus";
}

TEST_F(ResultScreen, APressMidSwingDrawsAtTheSwingsEndAndTheWheelPaysOnce) {
    int cash0 = MnPlayer::ins()->playerSave.cash;
    score->SetWin(true);
    Seconds(0.25f);  // the arrow is halfway out
    // Stands for a finished ad: the click is flagged, then the grant arrives through PayWheel. The
    // flag is looked at only when a swing ends.
    score->rewardedAdsClicked = true;
    score->PayWheel();
    score->PayWheel();  // a second grant pays nothing more
    // 0.75 seconds have now passed and the swing is still under way. The two seconds below carry
    // it past its end.
    Seconds(0.5f);
    EXPECT_FALSE(score->wheelDrawn) << "noticed only at the end of the swing";
    Seconds(2);
    ASSERT_TRUE(score->wheelDrawn);
    Seconds(6);
    int paid = MnPlayer::ins()->playerSave.cash - cash0;
    // Exactly one payment: two grants that both paid would give twice this amount.
    EXPECT_EQ(paid, score->rewardMoney * score->rewardMult);
}

TEST_F(ResultScreen, TheContinueCountdownRunsWhilePausedAndLosesAfterTenSeconds) {
    // Game time stands still from here, so the countdown has to run on unscaled time to finish at
    // all.
    MnTime::SetPause(true, false);
    score->SetContinueWindow();
    score->SetContinueWindow();  // ignored while open
    Frames(1);
    EXPECT_TRUE(score->ContinueOpen());
    Seconds(9.5f);
    EXPECT_FALSE(MnArena::ins()->isFinished);
    // 9.5 seconds were still inside the window; one more passes ten, and the unanswered offer ends
    // the race as a loss.
    Seconds(1);
    EXPECT_TRUE(MnArena::ins()->isFinished);
    EXPECT_FALSE(MnArena::ins()->isWinner);
}

TEST(Gauges, TheBadgeRisesPastAHundredAndTheFillIsZeroWithoutATopSpeed) {
    Runtime::Reset();
    auto* ui = GameObject::Create("UI")->AddComponent<UIGame>();
    auto* badge = GameObject::Create("Badge");
    ui->speed100.Reset(badge);
    struct Step { float v; bool shown; };
    // The gauge shows twice the value passed in, so 50 reads as 100 and is not yet past it, while
    // 50.5 reads as 101 and raises the badge. The last row checks that it goes down again.
    for (Step s : {Step{49.5f, false}, Step{50, false}, Step{50.5f, true}, Step{60, true}, Step{49, false}}) {
        ui->SpeedGauge(s.v, 10);
        EXPECT_EQ(badge->activeSelf(), s.shown) << "spd " << 2 * s.v;
    }
    ui->SpeedGauge(5, 0);  // a car without a top speed fills nothing and divides by nothing
    EXPECT_FLOAT_EQ(ui->spd, 10);
    Runtime::Reset();
}

TEST_F(ResultScreen, NearMissesCountFromSeventyFiveAndTheTargetWinsAtOnce) {
    mission->targetInfo.overtakes = 2;
    Seconds(8);  // the round starts
    for (auto [speed, counted] : {std::pair{74.9f, 0}, {75.0f, 1}}) {
        // Each row counts from zero. The second row leaves the count at 1 and the speed at 75,
        // which the calls after the loop build on.
        mission->currentInfo.overtakes = 0;
        mission->curSpeed = speed;
        mission->NeadMissed();
        EXPECT_EQ(mission->currentInfo.overtakes, counted) << speed;
    }
    EXPECT_FALSE(MnArena::ins()->isFinished);
    // This raises the count from 1 to the target of 2, and the win is declared within the call,
    // with no frame in between.
    mission->NeadMissed();
    EXPECT_TRUE(MnArena::ins()->isFinished) << "the second near miss meets the target";
    EXPECT_TRUE(MnArena::ins()->isWinner);
}

} // namespace
