/*
 * Runs the save startup twice on one data folder with a restart between, and checks that the first
 * run creates the record and car files while the second only reads them.
 */
#include "game/core/SaveStartup.h"

#include "SaveFixture.h"
#include "engine/io/Files.h"
#include "game/core/AssetCarSave.h"
#include "game/core/StPlayerPrefs.h"

using namespace Game;
using RoadvexTest::SaveTest;

TEST_F(SaveTest, FirstStartStoresEverythingAndTheSecondReadsItBackUnchanged) {
    int loads = 0, saves = 0;
    // The handlers capture locals by reference, so they must come off the shared events before the
    // test returns.
    auto l = Utilities::DB::Data::OnLoad += [&] { ++loads; };
    auto s = Utilities::DB::Data::OnSave += [&] { ++saves; };

    auto first = SaveStartup::Run(3);
    EXPECT_TRUE(first.firstRun);
    EXPECT_EQ(loads, 2) << "load, store the default, load again";
    EXPECT_GE(saves, 1);
    EXPECT_EQ(first.carFilesWritten, 3);
    for (int id = 0; id < 3; ++id) EXPECT_TRUE(Engine::Files::Exists(StPlayerPrefs::Path("CarSave_" + std::to_string(id))));
    EXPECT_EQ(Player::ins().Coin, 100);
    std::string record = Player::GetString();
    auto prefsBytes = Engine::Files::ReadAll(dir.Path() / "prefs.dat");
    // Raw bytes are kept besides the record's text, so a rewrite that changes only the encoding is
    // caught too.
    auto carBytes = Engine::Files::ReadAll(StPlayerPrefs::Path("CarSave_1"));

    Restart();
    // Cleared after Restart, so only the second run is counted.
    loads = saves = 0;
    auto second = SaveStartup::Run(3);
    EXPECT_FALSE(second.firstRun);
    EXPECT_EQ(second.carFilesWritten, 0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves, 0) << "nothing is rewritten";
    EXPECT_EQ(Player::GetString(), record);
    EXPECT_EQ(Engine::Files::ReadAll(dir.Path() / "prefs.dat"), prefsBytes);
    EXPECT_EQ(Engine::Files::ReadAll(StPlayerPrefs::Path("CarSave_1")), carBytes);

    Utilities::DB::Data::OnLoad -= l;
    Utilities::DB::Data::OnSave -= s;
}
