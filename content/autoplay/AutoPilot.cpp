/*
 * Plays a race unattended and boils it down to one Outcome. Install clears the shared g_outcome
 * and creates a pilot that outlives scene loads. Each frame Update checks the time limits, then
 * clicks through the continue and score screens or steers through MnInput. Report words the result
 * and Finish stores it in g_outcome, which Result exposes and which keeps later Updates from doing
 * anything.
 */
#include "content/autoplay/AutoPilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/race/MnInput.h"
#include "game/race/MnMission.h"
#include "game/race/MnUiScore.h"
#include "game/race/RacingBody.h"
#include "game/race/TrafficCar.h"
#include "game/race/TrafficSpawner.h"
#include "utilities/core/NumberFormat.h"
#include "utilities/ui/UIBase.h"

using namespace Engine;

namespace Content::Autoplay {

namespace {

Outcome g_outcome;

// Lane centres 0.7 apart, in rising x: Drive treats 0 and 1 as the oncoming side, 2 and 3 as its
// own.
constexpr std::array<float, 4> kLaneX{-1.05f, -0.35f, 0.35f, 1.05f};
constexpr double kStartLimit = 30;       // seconds of simulated time to the round's start
constexpr double kResultLimit = 20 * 60;  // and to the result

// Returns false when the button is absent or hidden, so a caller can simply try again on a later
// frame.
bool Click(const char* name) {
    auto* go = GameObject::Find(name);
    auto* button = go && go->activeInHierarchy() ? go->GetComponent<Utilities::UI::UIElement>() : nullptr;
    if (!button) return false;
    button->OnClick();
    return true;
}

class AutoPilot : public Component {
    ROADVEX_TYPE(AutoPilot)
public:
    int targetLane = 2;
    bool drive = true;
    bool quit = true;
    bool wheelClicked = false;
    double continueClickedAt = -1;
    double installedAt = 0;  // the limits count from here: a later race of the same run gets them whole

    void Update() override {
        if (g_outcome.finished) return;
        double now = Time::unscaledTimeAsDouble() - installedAt;
        auto* arena = Game::MnArena::Find();
        if ((!arena || !arena->isStarted) && now > kStartLimit) return Finish(1, "autoplay: no round start within 30 s (stage: start)");
        if (now > kResultLimit) return Finish(1, "autoplay: no result within 20 min (stage: result)");
        if (!arena) return;
        auto* score = Game::MnUiScore::Find();
        // Clicks at most once a second while the offer stays open; the initial -1 lets the first
        // click through as soon as now is above 0.
        if (score && score->ContinueOpen() && now - continueClickedAt > 1) {
            continueClickedAt = now;
            Click("btn_Continue_Watch");
        }
        if (arena->isFinished && score) {
            // Click comes last in the condition, so it is pressed only with the score panel
            // showing, and wheelClicked latches only after a press that landed.
            if (!wheelClicked && score->refScorePanel && score->refScorePanel->activeSelf() && Click("btn_Score_Watch"))
                wheelClicked = true;
            // The result waits for the tally and for any wheel draw under way or already paid for,
            // so the reward and wallet figures are read after them.
            if (score->tallyDone && !score->wheelPending && (!score->wheelPaid || score->wheelDrawn)) Report(*arena, *score);
            return;
        }
        if (drive) Drive(*arena);
    }

private:
    // Free road ahead in each lane: the nearest car in it ahead of us, oncoming ones counted at
    // their closing distance. One pass over the traffic for all four lanes.
    static std::array<float, 4> Gaps(const Vector3& me, float mySpeed) {
        // 1000 stands for an empty lane; Drive tests for exactly that value before it enters an
        // oncoming lane.
        std::array<float, 4> gaps{1000, 1000, 1000, 1000};
        auto* spawner = Game::TrafficSpawner::Find();
        if (!spawner) return gaps;
        for (auto& car : spawner->spawnedVehicles) {
            if (!car || !car->gameObject()->activeInHierarchy()) continue;
            Vector3 p = car->transform()->position();
            float dz = p.z - me.z;
            // Cars up to 1.3 behind still count, so one alongside blocks its lane: at dz -1 the
            // gap is -2.2.
            if (dz < -1.3f) continue;
            bool oncoming = car->transform()->forward().z < 0;
            float d = dz - 1.2f;
            // At speed 10 an oncoming car 20 ahead leaves 20 - 1.2 - 15 = 3.8. The clamp keeps a
            // negative speed from lengthening the gap.
            if (oncoming) d -= std::max(0.0f, mySpeed) * 1.5f;
            // The 0.45 reach is more than half the lane spacing, so a car between two lanes, say
            // at x 0, shortens the gap of both lanes 1 and 2.
            for (int lane = 0; lane < 4; ++lane)
                if (std::fabs(p.x - kLaneX[lane]) <= 0.45f) gaps[lane] = std::min(gaps[lane], d);
        }
        return gaps;
    }

    void Drive(Game::MnArena& arena) {
        auto* input = Game::MnInput::Find();
        Game::OnlineAvatar* avatar = arena.myAvatar.Get();
        if (!input || !avatar || !avatar->racingBody) return;
        // The bot's own input path; the saved control setting stays as it is.
        input->inputType = Game::InputType::other;
        if (!arena.isAction) {
            input->SetVertical(0);
            input->SetHorizontal(0);
            return;
        }
        Vector3 me = avatar->transform()->position();
        float v = avatar->racingBody->velocity.z;
        int current = 2;
        for (int l = 0; l < 4; ++l)
            if (std::fabs(me.x - kLaneX[l]) < std::fabs(me.x - kLaneX[current])) current = l;
        // Take the lane with the longest clear gap; the oncoming lanes only when they are clear.
        float best = -1e9f;
        // Starts at the present target, which therefore stands when no lane passes the tests
        // below.
        int pick = targetLane;
        bool changing = std::fabs(me.x - kLaneX[targetLane]) > 0.08f;
        const auto gaps = Gaps(me, v);
        for (int l = 0; l < 4; ++l) {
            // Only the current lane and its neighbours are candidates, so the car never cuts
            // across a lane it has not weighed.
            if (std::abs(l - current) > 1) continue;
            float gap = gaps[l];
            // Oncoming traffic appears 22 units ahead at any moment: only a way out of a box.
            if (l < 2 && (gap < 1000 || gaps[current] > 3)) continue;
            // The 3 for the present target stops flicker between near-equal lanes; the 10 favours
            // our own side. Target lane 2 with gap 12 scores 25 and lane 3 with gap 14 scores 24,
            // so the car stays.
            float score = gap + (l == targetLane ? 3.0f : 0.0f) + (l >= 2 ? 10.0f : 0.0f);
            if (score > best) best = score, pick = l;
        }
        // A new target is taken only within 0.08 of the old one's centre, so a lane change is
        // finished before the next begins.
        if (!changing) targetLane = pick;
        // During a change the car lies across two lanes, so the tighter gap of the two decides the
        // braking.
        float gapHere = std::min(gaps[current], gaps[targetLane]);
        float dx = kLaneX[targetLane] - me.x;
        // Steers in proportion to the offset and damps by sideways speed to limit overshoot: 0.7
        // off at rest gives 2.8, clamped to 1; 0.1 off while drifting at 0.5 towards it gives 0.1.
        input->SetHorizontal(std::clamp(dx * 4.0f - avatar->racingBody->velocity.x * 0.6f, -1.0f, 1.0f));
        // Boxed in: brake and wait for a gap.
        bool boxed = gapHere < 1.5f + v * 0.35f;
        // The gap needed grows with speed: 1.5 at rest, 5 at speed 10.
        input->SetVertical(boxed ? 0.0f : 1.0f);
        input->SetJump(boxed && v > 2.0f ? 1.0f : 0.0f);
    }

    void Report(Game::MnArena& arena, Game::MnUiScore& score) {
        auto* m = Game::MnMission::Find();
        auto* assets = Game::MnAssets::Find();
        auto* player = Game::MnPlayer::Find();
        std::string mode = assets ? assets->gameMode.mode : "?";
        std::string level = "-";
        std::string kind = "FinishInTime";
        if (m) {
            auto& t = m->targetInfo;
            if (mode == "Career" && player) level = std::to_string(player->levelSave.curLevel);
            kind = KindOf(t.isPolice, t.overtakes, !t.checkPoints.empty());
        }
        int cash = player ? player->playerSave.cash : 0;
        using Utilities::NumberFormat;
        // The wallet change gets its plus sign by hand, as to_string writes only a minus: 1000 to
        // 1200 reads +200, 1000 to 900 reads -100.
        std::string line = "race: " + mode + " level " + level + " " + kind + " " + (arena.isWinner ? "won" : "lost") + " " +
                           NumberFormat::Format(m ? m->totalDistance : 0, "F2") + " KM " + NumberFormat::Format(m ? m->timer : 0, "F1") +
                           " S reward " + std::to_string(score.rewardMoney) + " x" + std::to_string(score.rewardMult) + " wallet " +
                           (cash - score.cashBefore >= 0 ? "+" : "") + std::to_string(cash - score.cashBefore);
        Finish(0, line);
    }

    void Finish(int code, const std::string& line) {
        // Stored before quitting, so the result is already readable when the shutdown starts.
        g_outcome = {true, code, line};
        if (quit) Application::Quit();
    }
};

} // namespace

// The first match wins: a police mission that also has overtakes is still named RunFromPolice.
std::string KindOf(bool isPolice, int overtakes, bool hasCheckpoints) {
    if (isPolice) return "RunFromPolice";
    if (overtakes > 0) return "Overtake1In0Secs";
    if (hasCheckpoints) return "Drive1KmIn0Secs";
    return "FinishInTime";
}

void Install(bool drive, bool quit) {
    // Without this reset a finished outcome from an earlier race would make the new pilot return
    // at once.
    g_outcome = {};
    auto* go = GameObject::Create("AutoPilot");
    DontDestroyOnLoad(go);
    auto* pilot = go->AddComponent<AutoPilot>();
    pilot->drive = drive;
    pilot->quit = quit;
    pilot->installedAt = Time::unscaledTimeAsDouble();
}

const Outcome& Result() { return g_outcome; }

} // namespace Content::Autoplay
