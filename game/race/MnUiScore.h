#pragma once
// The result screen: opens when the round ends, turns the round into a score and a cash prize
// with counting labels, pays it, records the score, and offers a reward wheel whose multiplier
// a rewarded video pays. It also holds the ten-second continue window a crash opens. Everything
// here runs on unscaled time, because the game is paused while it shows.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "utilities/core/Singleton.h"

namespace Game {

struct RewardMultiplier {
    int mult = 1;
    int percentage = 0;
    std::vector<int> xPosUI;
};

class MnUiScore : public Utilities::Singleton<MnUiScore> {
    ROADVEX_TYPE(MnUiScore)
public:
    using Label = Engine::Ref<Engine::UI::Text>;
    Label missionInfoLb;
    std::vector<Engine::Color> missionInfoColor{Engine::Color(0.2f, 0.8f, 0.3f, 1), Engine::Color(0.9f, 0.25f, 0.25f, 1)};
    Label totalScoreLb;
    Engine::Ref<Engine::GameObject> bestScoreIcon;
    Label totalDistanceLb, totalDistancePrizeLb, topSpeedLb, topSpeedPrizeLb, timeLb, timePrizeLb, overtakesLb,
        overtakesPrizeLb, missionPrizeLb, totalPrizeLb, missionStatusLb, continueTimerLb;
    Engine::Ref<Engine::UI::Image> continueBar;
    Engine::Ref<Engine::GameObject> refScorePanel, refAlphaButtons, refContinuePanel;
    int winMult = 1;
    Engine::Ref<Engine::GameObject> adsButton;
    std::vector<Engine::Ref<Engine::GameObject>> adsButtonVisuals;
    Engine::Ref<Engine::GameObject> adsArrow;
    float adsArrowStartX = -215, adsArrowEndX = 215;
    int rewardMult = 1;
    int rewardMoney = -1;
    bool rewardedAdsClicked = false;
    Engine::TaskHandle videoRewardRoutine, continueTimer;

    // The round's figures, kept for whoever reports the race.
    int cashBefore = 0;
    bool wheelDrawn = false;   // the wheel's segment has been drawn
    bool wheelPaid = false;    // the wheel's payment has been asked for this round
    bool wheelPending = false; // asked for, waiting for the draw
    bool tallyDone = false;    // the buttons are showing

    static std::vector<RewardMultiplier> Segments();
    // The segment a draw r (0 to 100) selects; `pick` chooses among the eligible ones.
    static const RewardMultiplier& DrawSegment(const std::vector<RewardMultiplier>& segments, int r, int pick);
    // Cash is paid rounded half to even; the stored score is twice the whole part.
    static int CashOf(float score);
    static int StoredScoreOf(float score);

    void Start() override;
    void OnDisable() override;

    void SetWin(bool win);
    void SetContinueWindow();
    void CloseContinueWindow(bool value);
    void DisableAll();
    void AddCashAnimation(int totalMoneyWithVideoReward);
    // The front end's payment after the wheel's video: waits for the draw, pays at most once.
    void PayWheel();
    bool ContinueOpen() const { return static_cast<bool>(continueTimer); }

    // The score of the round from the mission's figures.
    float ComputeScore(bool arena) const;

private:
    Engine::Routine WheelTask();
    Engine::Routine TotalTask();
    Engine::Routine LinesTask();
    Engine::Routine ContinueCountdown();
    Engine::Routine CashAnimation(int total);
    Engine::Routine PayAfterDraw();
    static Engine::Routine UnscaledWait(float seconds);
    static Engine::Routine CountUp(float seconds, std::function<void(float)> show);
    Engine::Routine MoveArrow(float toX, float seconds);
    int roundListener_ = 0;
    bool armSwingDone_ = false;
    float lineD_ = 0, lineV_ = 0, lineT_ = 0, lineB_ = 0;
    int lineN_ = 0;
};

} // namespace Game
