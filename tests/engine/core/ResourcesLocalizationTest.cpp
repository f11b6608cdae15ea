/*
 * Builds a small folder tree in the temporary directory, points the resource root at it, and
 * checks how files there are loaded, shared and unloaded. The root is global, so the fixture saves
 * it first and puts it back before deleting the folder. A separate test, which needs no files,
 * checks how right-to-left text is put into display order and clears the localization table before
 * and after its own entries.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

using namespace Engine;

class ResourcesTest : public RoadvexTest::EngineTest {
protected:
    std::string saved;
    std::filesystem::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        saved = Resources::Root();
        // The process id keeps test processes that run side by side out of each other's folder. A
        // leftover folder under the same id is removed before the tree is built.
        dir = std::filesystem::temp_directory_path() / ("roadvex-res-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Roads" / "Desert");
        for (const char* f : {"Roads/City.json", "Roads/Desert/Sand.json", "Roads/Desert/Dune.wav", "Other.json"})
            std::ofstream(dir / f) << "{}";
        Resources::SetRoot(dir.string());
    }
    void TearDown() override {
        Resources::SetRoot(saved);
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
};

TEST_F(ResourcesTest, LoadsEverythingUnderAFolderAndUnloadsWhatNobodyHolds) {
    auto roads = Resources::LoadAll("Roads");
    ASSERT_EQ(roads.size(), 3u);
    // Results come sorted by path, through subfolders too: City.json, Desert/Dune.wav,
    // Desert/Sand.json. The index comparisons below rely on this, as Sand is roads[2] and also
    // sand[1].
    EXPECT_EQ(roads[0]->path, "Roads/City.json");
    EXPECT_EQ(roads[1]->path, "Roads/Desert/Dune.wav");
    EXPECT_EQ(roads[0]->bytes.size(), 2u);
    auto sand = Resources::LoadAll("Roads/Desert/");
    EXPECT_EQ(sand.size(), 2u);
    EXPECT_EQ(sand[1], roads[2]) << "a second load shares the one in memory";
    EXPECT_EQ(Resources::loadedCount(), 3);
    roads.clear();
    // The result is the number of files released. Clearing roads left City without a holder, while
    // sand still holds the two others.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);  // City; the desert files are still held
    sand.clear();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
    EXPECT_EQ(Resources::loadedCount(), 0);
    EXPECT_TRUE(Resources::LoadAll("Nowhere").empty());
    LogCapture log;
    EXPECT_TRUE(Resources::LoadAll("../etc").empty()) << "paths stay inside the resource folder";
    EXPECT_TRUE(log.Contains("refused path"));
}

TEST(LocalizationRightToLeft, RunsOfHebrewAndArabicAreReversedForDisplay) {
    // Text is given in reading order and shown in the order of display. Reversing a run alone
    // would turn an opening and closing bracket into a closing and opening one; mirroring each
    // restores the pair. The stray byte in the last case splits the letters into two runs of one,
    // so neither moves.
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Roadvex", "Roadvex"},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9"},  // shalom, letter by letter
        // Two words: the words swap too, the blank between them stays inside the run.
        {"\xD7\x90\xD7\x91 \xD7\x92\xD7\x93", "\xD7\x93\xD7\x92 \xD7\x91\xD7\x90"},
        // Latin and digits keep their place and order; trailing blanks stay outside the run.
        {"Level 3: \xD8\xA7\xD8\xA8 ", "Level 3: \xD8\xA8\xD8\xA7 "},
        // Brackets inside a run are mirrored.
        {"\xD7\x90(\xD7\x91)\xD7\x92", "\xD7\x92(\xD7\x91)\xD7\x90"},
        // A stray byte is kept as it is, never a crash.
        {"\xD7\x90\xFF\xD7\x91", "\xD7\x90\xFF\xD7\x91"},
    };
    for (auto& c : cases) EXPECT_EQ(Localization::FixRightToLeft(c.text), c.shown) << c.text;
    Localization::Clear();
    Localization::LoadTable(*ParseJson(R"({"English": {"Hi": "\u05d0\u05d1"}})"));
    EXPECT_EQ(Localization::Get("Hi", true), "\xD7\x91\xD7\x90");
    EXPECT_EQ(Localization::Get("Hi", false), "\xD7\x90\xD7\x91");
    Localization::Clear();
}
