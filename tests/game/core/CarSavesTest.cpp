/*
 * Checks the table of car saves that the assets manager builds when it wakes: one slot per id from
 * 0 to the largest body id, each filled from the player's record. The wallet's lastCar chooses the
 * current slot, and writing the current car updates the slot, the record and the car's own file.
 * The record is cached in static state shared between tests, so the fixture clears it before and
 * after each one. Anything a test wants loaded must be stored before Make, because that is when
 * the manager wakes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"
#include "game/core/StPlayerPrefs.h"
#include "game/core/StSerializer.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace Engine;
using namespace Game;

namespace {

class CarSavesTest : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder dir;
    void SetUp() override {
        EngineTest::SetUp();
        Player::ForgetCache();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Player::ForgetCache();
    }
    // A parts table whose body list holds these ids; built before the manager wakes, as the
    // start scene does.
    static MnAssets* Make(std::vector<int> bodyIds, bool withParts = true) {
        ActivationBatch batch;
        auto* go = GameObject::Create("Assets");
        auto* assets = go->AddComponent<MnAssets>();
        // No parts table at all is a different input from a table with an empty body list; both
        // have to give a single slot.
        if (!withParts) return assets;
        assets->dbParts = std::make_shared<DBM1>();
        auto bodies = std::make_shared<DBM0>();
        for (int id : bodyIds) {
            auto* body = GameObject::Create("Body" + std::to_string(id), go->transform())->AddComponent<AssetMainM>();
            // Ids are one byte, so the test's ids must stay within 0 to 255, or they would wrap.
            body->id = uint8_t(id);
            bodies->assets.emplace_back(body);
        }
        // The bodies go in as the first typed table, which is the one whose ids set the number of
        // saves.
        assets->dbParts->db0.push_back(bodies);
        return assets;
    }
    static std::vector<int> Ids(const MnAssets& a) {
        std::vector<int> ids;
        for (auto& s : a.carSaves->assets) ids.push_back(s->id);
        return ids;
    }
};

// The largest id counts, not the number of bodies or their order: {5, 2} gives six slots, 0 to 5,
// with the gaps filled. Each slot's index therefore equals its car id. With no bodies, slot 0
// remains.
TEST_F(CarSavesTest, OneSavePerCarIdUpToTheLargestBody) {
    struct Case {
        std::vector<int> bodies;
        bool parts;
        std::vector<int> saves;
    } cases[] = {
        {{0, 1, 2, 5}, true, {0, 1, 2, 3, 4, 5}},
        {{5, 2}, true, {0, 1, 2, 3, 4, 5}},
        {{}, true, {0}},
        {{}, false, {0}},
    };
    for (auto& c : cases) {
        LogCapture log;
        auto* assets = Make(c.bodies, c.parts);
        EXPECT_EQ(Ids(*assets), c.saves);
        // Removed at once, so that the next case does not start beside the previous manager.
        Object::DestroyImmediate(assets->gameObject());
    }
}

TEST_F(CarSavesTest, SavesComeBackFromThePlayerRecord) {
    AssetCarSave stored(3);
    stored.owned = true;
    stored.curColor = 4;
    stored.Save(false);
    auto* assets = Make({0, 1, 2, 5});
    auto* save = dynamic_cast<AssetCarSave*>(assets->carSaves->GetByID(3));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->owned);
    EXPECT_EQ(save->curColor, 4);
    EXPECT_EQ(save->assetName, "CarSave");
}

TEST_F(CarSavesTest, TheCurrentCarFollowsLastCarByTheTablesRules) {
    auto* assets = Make({0, 1, 2, 5});
    auto* wallet = GameObject::Create("Wallet")->AddComponent<MnPlayer>();
    struct Case {
        uint8_t lastCar;
        // An id the table lacks, such as 9, falls back to the first slot, while 255 is reserved
        // for no car and gives null. lastCar is looked up on each call, so changing it needs no
        // rebuild.
        int expected;  // -1: none
    } cases[] = {{3, 3}, {9, 0}, {255, -1}};
    for (auto c : cases) {
        wallet->playerSave.lastCar = c.lastCar;
        AssetCarSave* save = assets->currentCarSave();
        if (c.expected < 0) EXPECT_EQ(save, nullptr);
        else {
            ASSERT_NE(save, nullptr);
            EXPECT_EQ(save->id, c.expected) << int(c.lastCar);
        }
    }
}

TEST_F(CarSavesTest, WritingTheCurrentCarStoresItInTheRecordAndItsFile) {
    auto* assets = Make({0, 1, 2, 5});
    auto* wallet = GameObject::Create("Wallet")->AddComponent<MnPlayer>();
    // Works on a copy, so the slot in the table stays unchanged until setCurrentCarSave stores it.
    AssetCarSave two = *dynamic_cast<AssetCarSave*>(assets->carSaves->GetByID(2));
    two.owned = true;
    two.curNos = 0.5f;
    assets->setCurrentCarSave(two);
    EXPECT_EQ(wallet->playerSave.lastCar, 2);
    // A separate wallet loaded from the record still reads 0, while the live one already says 2.
    EXPECT_EQ(PlayerSave().Load().lastCar, 0) << "the wallet record waits for its own save";
    EXPECT_TRUE(assets->currentCarSave()->owned);
    EXPECT_TRUE(Files::Exists(StPlayerPrefs::Path("CarSave_2")));
    ASSERT_TRUE(Player::ins().mnCarSave[2].has_value());
    // Without this, the Load below could be answered from memory and would prove nothing about
    // what was stored.
    Player::ForgetCache();
    AssetCarSave back(2);
    back.Load();
    EXPECT_TRUE(back.owned);
    EXPECT_FLOAT_EQ(back.curNos, 0.5f);

    // Beyond the table: refused and logged; without a table: nothing happens.
    LogCapture log;
    // The largest id here is 5, so 9 has no slot. The refusal comes before any change: lastCar
    // stays 2 and no file is written.
    assets->setCurrentCarSave(AssetCarSave(9));
    EXPECT_TRUE(log.Contains("no car save slot"));
    EXPECT_EQ(wallet->playerSave.lastCar, 2);
    EXPECT_FALSE(Files::Exists(StPlayerPrefs::Path("CarSave_9")));
    assets->carSaves = nullptr;
    assets->setCurrentCarSave(two);
    EXPECT_EQ(assets->currentCarSave(), nullptr);
}

TEST_F(CarSavesTest, TheTableEmptiesWhenTheManagerIsDisabled) {
    auto* assets = Make({0, 1});
    assets->SetEnabled(false);
    EXPECT_TRUE(assets->carSaves->assets.empty());
}

} // namespace
