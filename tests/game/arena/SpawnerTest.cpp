// Player slots of the three spawners.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/CircleSpawner.h"
#include "game/arena/ConstantSpawner.h"
#include "game/arena/GridSpawner.h"
#include "game/core/MnDebug.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class SpawnerTest : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("MnDebug")->AddComponent<Game::MnDebug>()->debugMode = true;
    }
};

// The circle has one slot for everybody. Each call turns the pivot to index * 360 / count degrees
// and returns that same slot: player 0 of 2 gets 0 degrees, player 1 gets 180, which swings the
// slot from z = -2 to z = 2. A caller must use the place before asking for the next one, since the
// next call moves it.
TEST_F(SpawnerTest, ACircleTurnsItsPivotToEachPlayersShare) {
    auto* go = GameObject::Create("Arena");
    auto* pivot = GameObject::Create("Pivot", go->transform());
    auto* slot = GameObject::Create("Slot", pivot->transform());
    slot->transform()->SetLocalPosition(Vector3(0, 0, -2));
    auto* circle = go->AddComponent<Game::CircleSpawner>();
    circle->spawnPivot = Ref<Transform>(pivot->transform());
    circle->spawnParent = Ref<Transform>(slot->transform());
    LogCapture log;
    EXPECT_EQ(circle->ParentTransform(0, 2), slot->transform());
    EXPECT_NEAR(slot->transform()->position().z, -2, 1e-4f);
    EXPECT_EQ(circle->ParentTransform(1, 2), slot->transform());
    EXPECT_NEAR(slot->transform()->position().z, 2, 1e-4f);
    EXPECT_TRUE(log.Contains("playerDegree: 0"));
    EXPECT_TRUE(log.Contains("playerDegree: 180"));
    // Without its pivot the circle hands back its own place.
    circle->spawnPivot.Reset();
    EXPECT_EQ(circle->ParentTransform(1, 2), go->transform());
}

// With one slot in the list, index 1 is past the end and -1 is before the start. Both give the
// spawner's own transform instead of null, and each writes one log line.
TEST_F(SpawnerTest, FixedSlotsAndAMissingOneFallsBackToTheSpawner) {
    auto* go = GameObject::Create("Arena");
    auto* a = GameObject::Create("A", go->transform());
    auto* constant = go->AddComponent<Game::ConstantSpawner>();
    constant->tranforms = {Ref<Transform>(a->transform())};
    EXPECT_EQ(constant->ParentTransform(0, 2), a->transform());
    LogCapture log;
    EXPECT_EQ(constant->ParentTransform(1, 2), go->transform());
    EXPECT_EQ(constant->ParentTransform(-1, 2), go->transform());
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SpawnerTest, AGridMakesACellPerPlayer) {
    auto* go = GameObject::Create("Cards");
    UI::RectOf(go);
    auto* grid = go->AddComponent<UI::GridLayoutGroup>();
    auto* spawner = go->AddComponent<Game::GridSpawner>();
    spawner->grid = Ref<UI::GridLayoutGroup>(grid);
    // A single call for player 1 of 2 creates the cells for both players under the grid, then
    // picks the child at the player's index.
    Transform* second = spawner->ParentTransform(1, 2);
    EXPECT_EQ(go->transform()->childCount(), 2);
    EXPECT_EQ(second, go->transform()->GetChild(1));
}

} // namespace
