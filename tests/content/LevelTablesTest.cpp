// The level tables: the shipped one covers every kind twice, and a broken row costs only itself.
#include <map>

#include "content/autoplay/AutoPilot.h"
#include "content/race/LevelTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/race/MnMission.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class LevelTablesTest : public RoadvexTest::EngineTest {};

TEST_F(LevelTablesTest, TheShippedCareerHasEachKindTwiceAndEveryLevelAGoal) {
    auto json = Resources::LoadJson("Levels/Levels");
    ASSERT_TRUE(json);
    auto t = Content::ParseLevelTables(*json, GameObject::Create("Root"));
    std::map<std::string, int> kinds;
    for (auto* l : t.career) {
        // The kind is worked out from the mission's fields, not read from the file, so changing a
        // level's goal can move it to another kind.
        auto& m = l->missionInfo;
        ++kinds[Content::Autoplay::KindOf(m.isPolice, m.overtakes, !m.checkPoints.empty())];
        EXPECT_TRUE(m.finish() > 0 || m.overtakes > 0) << l->assetName << ": a level needs a finish or a target";
    }
    // A kind that never occurred reads as 0 here, so it fails the check instead of throwing.
    EXPECT_GE(kinds["RunFromPolice"], 2);
    EXPECT_GE(kinds["Drive1KmIn0Secs"], 2);
    EXPECT_GE(kinds["Overtake1In0Secs"], 2);
    ASSERT_TRUE(t.endless && t.arena);
    EXPECT_EQ(t.endless->missionInfo.missionBonus, 500);
    EXPECT_TRUE(t.endless->missionInfo.checkPoints.empty());
    // Endless mode has neither checkpoints nor a time limit.
    EXPECT_EQ(t.endless->missionInfo.missionTime, 0);
}

TEST_F(LevelTablesTest, ABrokenRowIsLeftOutWithOneLineAndTheRestLoads) {
    // Row 1 has a checkpoint without a distance, which makes it unreadable. Row 2 has no time and
    // no checkpoints and still loads.
    auto json = Json::parse(R"({"career": [
        {"id": 0, "missionInfo": {"missionTime": 10, "checkPoints": [{"distance": 50}]}},
        {"id": 1, "missionInfo": {"checkPoints": [{"bonusTime": 3}]}},
        {"id": 2, "missionInfo": {"overtakes": 2}}]})");
    LogCapture log;
    auto t = Content::ParseLevelTables(json, GameObject::Create("Root"));
    // Stops the test here if a row is missing, before career[1] is touched.
    ASSERT_EQ(t.career.size(), 2u);
    // The rows close up after the gap, so position 1 holds id 2 and an index is not an id.
    EXPECT_EQ(t.career[1]->id, 2);
    EXPECT_EQ(log.Count("Levels: career row 1 does not read; left out"), 1u);
}

} // namespace
