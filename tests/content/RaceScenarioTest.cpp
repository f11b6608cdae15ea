// Whole races, headless and in-process, through the offline room as `--autoplay` runs them, on
// small level tables: each mission kind won and lost, and the endless round's continue.
#include <functional>
#include <string>

#include "content/Content.h"
#include "content/autoplay/AutoPilot.h"
#include "content/race/LevelTables.h"
#include "content/race/RaceScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnClient.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/race/MnMission.h"
#include "game/race/MnUiScore.h"
#include "game/race/PoliceLevel.h"
#include "game/race/TrafficSpawner.h"
#include "support/EngineFixture.h"
#include "support/RaceTest.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

// One race to play and the result it must give. `name` is more than a label: the test below
// selects extra checks by words found in it.
struct Row {
    const char* name;
    const char* mode;
    const char* mission;  // the level's missionInfo as JSON
    bool drive;           // the bot drives; otherwise the car stands at the start
    bool won;
    // Extra checks during or after the race; called every frame with the elapsed round time.
    std::function<void(float)> during;
};

// Wraps one mission into a complete set of tables. The argument fills the single career level, id
// 0; the endless and arena entries are fixed, so an Endless race gets the bonus of 500 whatever
// mission is passed.
std::string Table(const char* mission) {
    return std::string(R"({"career": [{"id": 0, "assetName": "L", "scene": "Highway", "dayTime": "Day", "missionInfo": )") + mission +
           R"(}], "endless": {"id": 0, "assetName": "E", "missionInfo": {"missionBonus": 500}}, "arena": {"id": 0, "missionInfo": {}}})";
}

// The seed the README's whole-career claim is made on.
constexpr uint32_t kCareerSeed = 2;

// Plays each race start to finish in this process; the tests then read the autopilot's result line
// and the live mission, score and wallet objects.
class RaceScenario : public RoadvexTest::RaceTest {
protected:
    // Runs one race to its line; `during` sees every frame of the round.
    const Content::Autoplay::Outcome& Race(const Row& row) {
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Content::RegisterAll();
        // The same seed for each row, so that a row's traffic does not depend on the rows played
        // before it.
        Random::InitState(7);
        Content::Autoplay::Install(row.drive, false);
        // The 0 selects the one career level that Table() defines.
        Content::RaceBoot boot{"HighwayDay", row.mode, 0, Json::parse(Table(row.mission))};
        Content::StartRace(boot);
        // The cap is 1200 s on the game's clock, and a false return from Step() ends the loop as
        // well. The result may then be unfinished, so callers check `finished` first.
        while (!Content::Autoplay::Result().finished && Time::unscaledTime() < 1200) {
            if (!Runtime::Step()) break;
            auto* m = MnMission::Find();
            // The hook gets the mission's own timer and runs only while the round is in action, so
            // the count-down and the time after a crash or the finish do not reach it.
            if (row.during && m && MnArena::Find() && MnArena::Find()->isAction) row.during(m->timer);
        }
        // This is a reference to the autopilot's own result, so read it before starting another
        // race.
        return Content::Autoplay::Result();
    }
    // The wallet grew by exactly the prize, times the wheel when it paid.
    static void ExpectOnePayment() {
        auto* score = MnUiScore::Find();
        auto* player = MnPlayer::Find();
        ASSERT_TRUE(score && player);
        // With a prize of 300 and a wheel of 2, the wallet must have grown by 600 if the wheel
        // paid, and by 300 if not.
        int mult = score->wheelPaid ? score->rewardMult : 1;
        // Comparing with the cash noted before the payment also catches a prize that is paid
        // twice.
        EXPECT_EQ(player->playerSave.cash - score->cashBefore, score->rewardMoney * mult);
        EXPECT_EQ(score->rewardMoney, MnUiScore::CashOf(MnMission::Find()->totalScore));
    }
};

TEST_F(RaceScenario, EachMissionKindIsWonAndLostAsItsRulesSay) {
    // The hook below and the row loop share these three variables: the hook fills them during the
    // race, and the loop reads them afterwards and clears them for the next row.
    PoliceLevel* police = nullptr;
    float policeStart = 0;
    bool checkedHalf = false;
    auto policeChase = [&](float timer) {
        // The first frame in action finds the police car and notes where its approach begins.
        if (!police) {
            police = FindObjectOfType<PoliceLevel>();
            if (police) policeStart = police->startPos.z;
            ASSERT_TRUE(police && police->enabled());
            EXPECT_GT(policeStart, PoliceLevel::kStartZ) << "it crept forward from -4.67 during the count-down";
        }
        // Done once, in the first frame at or past 5 s of the row's 10 s limit.
        if (!checkedHalf && timer >= 5) {
            checkedHalf = true;
            float carZ = MnArena::Find()->myAvatar->transform()->localPosition().z;
            // The approach is a straight line in time from the start to 0.6 behind the player.
            // From -4 towards a car at 0, after 5 of 10 s, it gives -4 + 3.4 * 0.5 = -2.3. The
            // real timer is used because the frame may fall slightly after 5 s.
            float half = policeStart + (carZ - 0.6f - policeStart) * (timer / 10);
            EXPECT_NEAR(police->transform()->localPosition().z, half, 0.05f) << "halfway at half time";
        }
    };
    // The numbers let one rule decide each race. The Drive1Km win has 9 s and gains 10 at its
    // first checkpoint, 19 s in all; in the matching loss the car stands still, so the 6 s run out
    // before any bonus. The Overtake loss asks for 60 cars within a distance of 100.
    const Row rows[] = {
        {"RunFromPolice won at the finish", "Career", R"({"missionTime": 30, "isPolice": true, "checkPoints": [{"distance": 120}]})", true, true, {}},
        {"RunFromPolice lost at the limit", "Career", R"({"missionTime": 10, "isPolice": true, "checkPoints": [{"distance": 120}]})", false, false,
         policeChase},
        {"Drive1Km won with bonus time", "Career",
         R"({"missionTime": 9, "checkPoints": [{"distance": 50, "bonusTime": 10}, {"distance": 100}]})", true, true, {}},
        {"Drive1Km lost by time", "Career", R"({"missionTime": 6, "checkPoints": [{"distance": 50, "bonusTime": 1}, {"distance": 100}]})", false,
         false, {}},
        {"FinishInTime lost at time-out", "Career", R"({"missionTime": 8})", true, false, {}},
        {"Overtake won at the target before the finish", "Career", R"({"missionTime": 120, "overtakes": 1, "checkPoints": [{"distance": 900}]})",
         true, true, {}},
        {"Overtake lost at the finish short of it", "Career", R"({"missionTime": 120, "overtakes": 60, "checkPoints": [{"distance": 100}]})",
         true, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The next race resets the runtime and destroys the old scene's objects, so a kept pointer
        // would dangle. Null makes the hook search again.
        police = nullptr;
        checkedHalf = false;
        const auto& out = Race(row);
        ASSERT_TRUE(out.finished) << "no result";
        // A lost race must exit with 0 too; won or lost is read from the result line.
        EXPECT_EQ(out.exitCode, 0) << out.line;
        EXPECT_NE(out.line.find(row.won ? " won " : " lost "), std::string::npos) << out.line;
        ExpectOnePayment();
        auto* m = MnMission::Find();
        // These checks hang on words in the row's name, so renaming a row can drop them without a
        // failure.
        if (std::string(row.name).find("target before") != std::string::npos) {
            // The finish at distance 900 corresponds to 9.0 in totalDistance, so a smaller value
            // means the overtake itself ended the race.
            EXPECT_LT(m->totalDistance, 9.0f) << "won before the finish";
            EXPECT_GE(m->currentInfo.overtakes, 1);
        }
        if (std::string(row.name).find("lost at the limit") != std::string::npos) {
            float carZ = MnArena::Find()->myAvatar->transform()->localPosition().z;
            EXPECT_NEAR(police->transform()->localPosition().z, carZ - 0.6f, 0.01f) << "0.6 behind at the limit (within a frame)";
            // Shows that the race lasted long enough for the halfway check to have run at all.
            EXPECT_TRUE(checkedHalf);
        }
        if (std::string(row.name).find("by time") != std::string::npos || std::string(row.name).find("time-out") != std::string::npos)
            EXPECT_FLOAT_EQ(m->timeLeft, 0.0f);
    }
}

// The shipped career can be finished: the bot wins every level of it on one seed.
TEST_F(RaceScenario, TheBotWinsEveryShippedCareerLevelOnAFixedSeed) {
    // Each level gets its own reset and the same seed, so its outcome does not depend on the
    // random draws of the levels before it.
    for (int level = 0; level < Content::CareerLevelCount(); ++level) {
        Runtime::Reset();
        Player::ForgetCache();
        PlayerPrefs::Reload();
        Content::RegisterAll();
        Random::InitState(kCareerSeed);
        Content::Autoplay::Install(true, false);
        Content::StartRace({"HighwayDay", "Career", level, std::nullopt});
        while (!Content::Autoplay::Result().finished && Time::unscaledTime() < 1200)
            if (!Runtime::Step()) break;
        const auto& out = Content::Autoplay::Result();
        // An expectation, not an assertion, so that one lost level does not hide the results of
        // those after it.
        EXPECT_TRUE(out.finished && out.line.find(" won ") != std::string::npos) << "level " << level << ": " << out.line;
    }
}

TEST_F(RaceScenario, EndlessCrashContinuesByVideoAndTheSecondCrashLoses) {
    int crashes = 0;
    bool continued = false;
    // The empty mission goes to the career entry, which this race does not play; its rules come
    // from the fixed endless entry in Table().
    Row row{"endless", "Endless", "{}", true, false, [&](float timer) {
                auto* client = MnClient::Find();
                auto* m = MnMission::Find();
                // The first crash, forced 5 s into the round, uses up the last life.
                if (crashes == 0 && timer > 5) {
                    ++crashes;
                    client->ClientCrash();
                    EXPECT_EQ(m->remainingLife, 0);
                } else if (crashes == 1 && timer > 8) {
                    // Reaching this point proves the continue: the hook is called only in action,
                    // so the timer can pass 8 here only if the round resumed after the first
                    // crash.
                    continued = true;  // the bot's video press continued the round
                    ++crashes;
                    client->ClientCrash();
                }
            }};
    const auto& out = Race(row);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(continued);
    EXPECT_EQ(crashes, 2);
    EXPECT_NE(out.line.find("race: Endless level - FinishInTime lost"), std::string::npos) << out.line;
    // Two crashes and a continue must still lead to a single payment.
    ExpectOnePayment();
}

} // namespace
