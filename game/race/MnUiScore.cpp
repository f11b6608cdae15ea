/*
 * Turns the end of a round into a result screen, pays the reward and offers a continue after a
 * crash. SetWin freezes the game, fixes winMult and the mission bonus, then starts three routines
 * side by side: the reward wheel, the total with its payout, and the line-by-line tally. The wheel
 * and its payment meet through flags, since the draw and the reward may be ready in either order.
 * The game is paused here, so the waits and count-ups run on unscaled time.
 */
#include "game/race/MnUiScore.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/AudioSourceX.h"
#include "game/core/MnAssets.h"
#include "game/core/MnAudio.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/frontend/UIHelper.h"
#include "game/race/MnMission.h"
#include "utilities/core/NumberFormat.h"

namespace Game {

namespace {
void Show(const MnUiScore::Label& label, const std::string& text) {
    if (label) label->SetText(text);
}
void Active(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
std::string F(double v, const char* format) { return Utilities::NumberFormat::Format(v, format); }
bool IsMode(const char* mode) {
    auto* assets = MnAssets::Find();
    return assets && assets->gameMode.mode == mode;
}
void DeclareLoss() {
    // Goes through the player's own car; the result screen itself opens only when the arena
    // reports the round's end.
    auto* arena = MnArena::Find();
    if (arena && arena->myAvatar) arena->myAvatar->Win(false);
}
} // namespace

std::vector<RewardMultiplier> MnUiScore::Segments() {
    // Multiplier, draw threshold, and the two arrow positions that show it. The percentages are
    // thresholds for DrawSegment, not shares, so they need not add up to 100.
    return {{1, 40, {-215, 213}}, {2, 100, {-170, 165}}, {3, 80, {-123, 117}}, {4, 20, {-75, 69}}, {5, 10, {-27, 21}}};
}

// Keeps the segments whose percentage reaches r, then picks among them evenly. With r = 50 only
// the 100 and 80 segments remain, so the result is x2 or x3; x5 needs r of 10 or less and then
// competes with all the others.
const RewardMultiplier& MnUiScore::DrawSegment(const std::vector<RewardMultiplier>& segments, int r, int pick) {
    std::vector<const RewardMultiplier*> eligible;
    for (auto& s : segments)
        if (s.percentage >= r) eligible.push_back(&s);
    if (eligible.empty()) return segments.front();
    return *eligible[static_cast<size_t>(pick) % eligible.size()];
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 2.5 gives 2, 3.5 gives 4.
int MnUiScore::CashOf(float score) { return static_cast<int>(std::nearbyint(score)); }

// The fraction is cut before doubling: 1234.9 is stored as 2468.
int MnUiScore::StoredScoreOf(float score) { return 2 * static_cast<int>(std::trunc(score)); }

void MnUiScore::Start() {
    DisableAll();
    if (auto* arena = MnArena::ins()) roundListener_ = arena->OnRoundEnded.AddListener(this, [this](bool w) { SetWin(w); });
    Engine::Ref<MnUiScore> self(this);
    MnClient::race.resultScreen = [self] { return static_cast<bool>(self); };
    MnClient::race.setContinueWindow = [self] {
        if (self) self->SetContinueWindow();
    };
}

void MnUiScore::OnDisable() {
    StopCoroutine(videoRewardRoutine);
    if (auto* arena = MnArena::Find()) arena->OnRoundEnded.RemoveListener(roundListener_);
    // The loop sound belongs to the audio manager, so a count-up cut short would otherwise leave
    // it playing.
    if (auto* audio = MnAudio::Find(); audio && audio->cashLoop) audio->cashLoop->Stop();
    MnClient::race.resultScreen = nullptr;
    MnClient::race.setContinueWindow = nullptr;
}

void MnUiScore::DisableAll() {
    Active(refScorePanel, false);
    Active(refContinuePanel, false);
}

// Example for a timed career win with distance 10, top speed 200, 5 overtakes, bonus 500 and 30
// seconds left: 1000 + 100 + 400 + 500 + 120 = 2120. A loss with 30 seconds driven gives 500 + 50
// + 200 + 0 + 60 = 810. LinesTask repeats these terms for display, so both must change together.
float MnUiScore::ComputeScore(bool arena) const {
    auto* m = MnMission::Find();
    if (!m) return 0;
    float w = static_cast<float>(winMult);
    bool won = winMult == 2;
    // A win against the clock is paid for the time left; other results are paid for the time
    // driven.
    float T = won && m->targetInfo.missionTime > 0 ? m->timeLeft : m->timer;
    float B = static_cast<float>(m->currentInfo.missionBonus);
    if (arena && won) B = w * 500;
    int N = m->currentInfo.overtakes;
    return m->totalDistance * 50 * w + static_cast<float>(N * winMult * 10) + m->topSpeed * w + B + T * 2 * w;
}

void MnUiScore::SetWin(bool win) {
    // A crash's countdown has nothing left to decide.
    StopCoroutine(continueTimer);
    DisableAll();
    MnTime::SetPause(true, false);
    auto* m = MnMission::Find();
    // Taken before TotalTask adds the reward, so it holds the balance from before the payout.
    if (auto* player = MnPlayer::Find()) cashBefore = player->playerSave.cash;
    if (win) {
        winMult = 2;
        Show(missionInfoLb, Engine::Localization::Get("MissionCompleted!"));
        if (missionInfoLb) missionInfoLb->color = missionInfoColor[0];
        // The bonus must be settled before the routines below start, because ComputeScore and
        // LinesTask read it from currentInfo.
        if (m) m->currentInfo.missionBonus = m->targetInfo.missionBonus;
    } else {
        winMult = 1;
        Show(missionInfoLb, Engine::Localization::Get("MissionFailed"));
        if (missionInfoLb) missionInfoLb->color = missionInfoColor[1];
        if (m) m->currentInfo.missionBonus = 0;
        if (IsMode("Career"))
            if (auto* player = MnPlayer::Find()) {
                auto& save = player->playerSave;
                // A career loss costs 50 energy, floored at 0: 30 left becomes -20, then 0. The
                // wait is set to ten minutes from now on each such loss, even if energy remains.
                if (save.energy > 0) save.energy -= 50;
                if (save.energy < 0) save.energy = 0;
                save.waitT = Engine::DateTime::Now().AddSeconds(600);
            }
    }
    Show(missionStatusLb, Engine::Localization::Get("Mission") + ":");
    if (missionInfoLb) missionInfoLb->gameObject()->SetActive(IsMode("Career"));
    Active(refScorePanel, true);
    // The handle is kept so that OnDisable can stop the wheel, which otherwise swings until it is
    // pressed.
    videoRewardRoutine = StartCoroutine(WheelTask());
    StartCoroutine(TotalTask());
    StartCoroutine(LinesTask());
}

Engine::Routine MnUiScore::UnscaledWait(float seconds) { co_await Engine::WaitForSecondsRealtime(seconds); }

// Shows t from 0 to 1 over `seconds` of unscaled time, one step a frame, ending on 1.
Engine::Routine MnUiScore::CountUp(float seconds, std::function<void(float)> show) {
    float elapsed = 0;
    for (;;) {
        // The clamp makes the last step land exactly on 1 even when a long frame overshoots, so
        // labels end on their full value. The duration must be above 0, since it is the divisor.
        float t = Engine::Mathf::Clamp01(elapsed / seconds);
        show(t);
        if (t >= 1) co_return;
        co_await Engine::NextFrame();
        elapsed += Engine::Time::unscaledDeltaTime();
    }
}

Engine::Routine MnUiScore::MoveArrow(float toX, float seconds) {
    Engine::Ref<Engine::GameObject> arrow = adsArrow;
    float fromX = arrow ? arrow->transform()->localPosition().x : 0;
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::unscaledDeltaTime();
        // The arrow may disappear during the swing; the time still runs out, so the caller
        // continues on schedule.
        if (!arrow) continue;
        auto* t = arrow->transform();
        auto p = t->localPosition();
        p.x = fromX + (toX - fromX) * Engine::Mathf::Clamp01(elapsed / seconds);
        t->SetLocalPosition(p);
    }
}

Engine::Routine MnUiScore::WheelTask() {
    for (auto& v : adsButtonVisuals) Active(v, true);
    Active(adsButton, true);
    rewardMult = 1;
    rewardedAdsClicked = false;
    if (adsArrow) {
        auto p = adsArrow->transform()->localPosition();
        p.x = adsArrowStartX;
        adsArrow->transform()->SetLocalPosition(p);
    }
    // A press is noticed at the end of a full swing.
    while (!rewardedAdsClicked) {
        armSwingDone_ = false;
        co_await MoveArrow(adsArrowEndX, 0.5f);
        co_await UnscaledWait(0.5f);
        co_await MoveArrow(adsArrowStartX, 0.5f);
        armSwingDone_ = true;
        co_await UnscaledWait(0.5f);
    }
    if (adsButton) adsButton->SetActive(false);
    auto segments = Segments();
    int r = Engine::Random::Range(0, 101);
    int eligible = 0;
    // Counts the segments DrawSegment will accept for the same r, so that the pick covers exactly
    // those. The lower bound of 1 keeps the range from being empty.
    for (auto& s : segments) eligible += s.percentage >= r ? 1 : 0;
    const RewardMultiplier& seg = DrawSegment(segments, r, Engine::Random::Range(0, std::max(1, eligible)));
    // The multiplier must be set before the flag, because PayAfterDraw reads it as soon as
    // wheelDrawn is true.
    rewardMult = seg.mult;
    wheelDrawn = true;
    while (!armSwingDone_) co_await Engine::NextFrame();
    for (auto& v : adsButtonVisuals) Active(v, false);
    // The arrow only shows a result already drawn: x3 sends it to -123 or 117, chosen by a second
    // draw.
    co_await MoveArrow(static_cast<float>(seg.xPosUI[static_cast<size_t>(Engine::Random::Range(0, 2))]), 0.5f);
}

Engine::Routine MnUiScore::TotalTask() {
    float S = ComputeScore(IsMode("Arena"));
    if (auto* m = MnMission::Find()) m->totalScore = S;
    // PayAfterDraw waits for this to be 0 or more, so setting it also releases a wheel payment.
    rewardMoney = CashOf(S);
    // The reward, the score and the level's progress are kept as soon as the result shows: a game
    // killed during the count-up must not lose the race. The count-up only shows them.
    bool best = false;
    if (auto* player = MnPlayer::Find()) {
        player->AddCash(rewardMoney, false, 0, false);
        int stored = StoredScoreOf(S);
        player->AddScore(stored);
        auto* m = MnMission::Find();
        bool win = winMult == 2;
        // The chain stops at the first false term, so SetScore is reached only for a career win
        // with a known level, and its answer decides whether the best-score icon shows.
        best = win && IsMode("Career") && m && m->assetLevel && player->SetScore(win, m->assetLevel->id, stored);
    }
    co_await UnscaledWait(0.5f);
    auto* audio = MnAudio::Find();
    if (audio && audio->cashLoop) audio->cashLoop->Play();
    co_await CountUp(2.5f, [this, S](float t) {
        Show(totalScoreLb, F(t * 2 * S, "F0"));
        Show(totalPrizeLb, F(t * rewardMoney, "F0"));
    });
    // Looked up again because the audio manager may have gone during the count-up.
    audio = MnAudio::Find();
    if (audio && audio->cashLoop) audio->cashLoop->Stop();
    if (audio && audio->cashShot) audio->cashShot->Play();
    co_await UnscaledWait(0.5f);
    if (best) Active(bestScoreIcon, true);
    co_await UnscaledWait(1);
    if (UIHelper::showInterstitial) UIHelper::showInterstitial();
    co_await UnscaledWait(1);
    // The buttons appear after the whole sequence, about 5.5 seconds in: 0.5 + 2.5 + 0.5 + 1 + 1.
    Active(refAlphaButtons, true);
    tallyDone = true;
}

Engine::Routine MnUiScore::LinesTask() {
    auto* m = MnMission::Find();
    if (!m) co_return;
    float w = static_cast<float>(winMult);
    // The figures are copied before the first wait, so the mission is not read again while the
    // lines run. The lambdas below capture these locals by reference, which holds because they
    // live in this routine's frame until each awaited line ends.
    float D = m->totalDistance, V = m->topSpeed, B = static_cast<float>(m->currentInfo.missionBonus);
    if (IsMode("Arena") && winMult == 2) B = w * 500;
    float T = winMult == 2 && m->targetInfo.missionTime > 0 ? m->timeLeft : m->timer;
    int N = m->currentInfo.overtakes;
    auto line = [](std::function<void(float)> show) { return CountUp(0.5f, std::move(show)); };
    co_await line([&](float t) {
        Show(totalDistanceLb, F(t * D, "F2") + " KM");
        Show(totalDistancePrizeLb, F(t * D * 50 * w, "F0"));
    });
    co_await line([&](float t) {
        Show(topSpeedLb, F(t * V, "F1") + " KM/H");
        Show(topSpeedPrizeLb, F(t * V * w, "F0"));
    });
    co_await line([&](float t) {
        Show(timeLb, F(t * T, "F1") + " S");
        Show(timePrizeLb, F(t * T * 2 * w, "F0"));
    });
    co_await line([&](float t) {
        Show(overtakesLb, F(t * N, "F0"));
        Show(overtakesPrizeLb, F(t * N * w * 10, "F0"));
    });
    co_await line([&](float t) { Show(missionPrizeLb, F(t * B, "F0")); });
}

// Only the first call pays; wheelPaid stays set, so repeated presses can't add the reward twice.
// wheelPending stays true until the draw and the base reward are both known.
void MnUiScore::PayWheel() {
    if (wheelPaid) return;
    wheelPaid = true;
    wheelPending = true;
    StartCoroutine(PayAfterDraw());
}

Engine::Routine MnUiScore::PayAfterDraw() {
    while (!wheelDrawn || rewardMoney < 0) co_await Engine::NextFrame();
    wheelPending = false;
    if (rewardMult <= 1) co_return;
    // TotalTask has already paid the base reward, so only the extra is added: 1000 at x3 pays 2000
    // more, while the label counts up to 3000. A multiplier of 1 leaves nothing to add.
    if (auto* player = MnPlayer::Find()) player->AddCash(rewardMoney * (rewardMult - 1), false, 0, true);
    AddCashAnimation(rewardMoney * rewardMult);
}

void MnUiScore::AddCashAnimation(int totalMoneyWithVideoReward) { StartCoroutine(CashAnimation(totalMoneyWithVideoReward)); }

Engine::Routine MnUiScore::CashAnimation(int total) {
    // The count starts from the base reward again, so 1000 going to 3000 passes 2000 halfway.
    if (auto* m = MnMission::Find()) rewardMoney = CashOf(m->totalScore);
    co_await UnscaledWait(0.5f);
    auto* audio = MnAudio::Find();
    if (audio && audio->cashLoop) audio->cashLoop->Play();
    co_await CountUp(2.5f, [this, total](float t) { Show(totalPrizeLb, F(rewardMoney + t * (total - rewardMoney), "F0")); });
    if (audio && audio->cashLoop) audio->cashLoop->Stop();
    if (audio && audio->cashShot) audio->cashShot->Play();
}

void MnUiScore::SetContinueWindow() {
    // The handle doubles as the open flag: a second crash report must not restart the ten seconds.
    // CloseContinueWindow resets it so the window can open again later.
    if (continueTimer) return;  // already counting
    DisableAll();
    Active(refContinuePanel, true);
    continueTimer = StartCoroutine(ContinueCountdown());
}

Engine::Routine MnUiScore::ContinueCountdown() {
    float left = 10;
    for (;;) {
        if (left <= 0) {
            DeclareLoss();
            co_return;
        }
        Show(continueTimerLb, F(left, "F0"));
        // The bar shows the share of the ten seconds left: 7.5 seconds fill it to 0.75.
        if (continueBar) continueBar->fillAmount = left / 10;
        co_await Engine::NextFrame();
        left -= Engine::Time::unscaledDeltaTime();
    }
}

// True closes the window and leaves the round undecided; false gives up and declares the loss at
// once. The countdown is stopped in both cases, so it can't declare a loss afterwards.
void MnUiScore::CloseContinueWindow(bool value) {
    DisableAll();
    StopCoroutine(continueTimer);
    continueTimer = {};
    if (!value) DeclareLoss();
}

} // namespace Game
