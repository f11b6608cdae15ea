#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Engine;

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    RoadvexTest::TempDataFolder dir;
    fs::path f = dir.Path() / "sub" / "a.save";
    ASSERT_TRUE(Files::WriteAtomic(f, std::string_view("first version, longer")));
    ASSERT_TRUE(Files::WriteAtomic(f, std::string_view("second")));
    EXPECT_EQ(Files::ReadText(f), "second");
    int entries = 0;
    for (auto& e : fs::directory_iterator(f.parent_path())) ++entries, (void)e;
    EXPECT_EQ(entries, 1) << "temporary file left behind";

    FileWriteOptions secret;
    secret.ownerOnly = true;
    ASSERT_TRUE(Files::WriteAtomic(dir.Path() / "k", std::string_view("x"), secret));
    struct stat st {};
    ASSERT_EQ(::stat((dir.Path() / "k").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Files, ReadsRespectTheSizeLimitAndMissingFiles) {
    RoadvexTest::TempDataFolder dir;
    EXPECT_FALSE(Files::ReadAll(dir.Path() / "none"));
    ASSERT_TRUE(Files::WriteAtomic(dir.Path() / "big", std::string(100, 'x')));
    EXPECT_FALSE(Files::ReadAll(dir.Path() / "big", 99));
    EXPECT_EQ(Files::ReadAll(dir.Path() / "big", 100)->size(), 100u);
    EXPECT_FALSE(Files::ReadAll(dir.Path())) << "a folder is not a file";
}

TEST(Files, MoveAsideNeverOverwritesAnEarlierBackup) {
    RoadvexTest::TempDataFolder dir;
    fs::path f = dir.Path() / "prefs.dat";
    Files::WriteAtomic(f, std::string_view("one"));
    EXPECT_EQ(Files::MoveAside(f, ".corrupt"), fs::path(f.string() + ".corrupt"));
    Files::WriteAtomic(f, std::string_view("two"));
    EXPECT_EQ(Files::MoveAside(f, ".corrupt"), fs::path(f.string() + ".corrupt-2"));
    EXPECT_EQ(Files::ReadText(f.string() + ".corrupt"), "one");
    EXPECT_FALSE(Files::Exists(f));
}

TEST(Files, DeleteTreeOnlyRemovesAMarkedFolder) {
    RoadvexTest::TempDataFolder dir;
    DataFolder::Path();  // marks the (empty) folder as the game's
    LogCapture log;
    fs::path unmarked = dir.Path() / "other";
    Files::WriteAtomic(unmarked / "keep", std::string_view("x"));
    const char* home = std::getenv("HOME");
    struct Case { fs::path path; bool deleted; } cases[] = {
        {"", false},
        {"/", false},
        {home ? fs::path(home) : fs::path("/root"), false},
        {unmarked, false},
        {dir.Path() / "missing", false},
    };
    for (auto& c : cases) EXPECT_EQ(Files::DeleteTree(c.path, DataFolder::MarkerFile), c.deleted) << c.path;
    EXPECT_TRUE(Files::Exists(unmarked / "keep"));
    EXPECT_TRUE(log.Contains("Refusing to delete"));
    // The game's own folder carries the marker and goes, with everything in it.
    EXPECT_TRUE(Files::DeleteTree(DataFolder::Path(), DataFolder::MarkerFile));
    EXPECT_FALSE(Files::Exists(dir.Path()));
}

TEST(DataFolder, FollowsXdgThenHomeAndTheOverride) {
    RoadvexTest::TempDataFolder dir;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", (dir.Path() / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::DefaultPath(), dir.Path() / "xdg" / "roadvex");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), fs::path(std::getenv("HOME")) / ".local/share/roadvex");
    if (oldXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");

    DataFolder::SetPath(dir.Path() / "chosen");
    EXPECT_EQ(DataFolder::Path(), dir.Path() / "chosen");
    EXPECT_TRUE(Files::Exists(dir.Path() / "chosen" / DataFolder::MarkerFile)) << "created on first use";

    // A folder that already holds other things is used but never marked, so never wiped.
    Files::WriteAtomic(dir.Path() / "full" / "notes.txt", std::string_view("mine"));
    DataFolder::SetPath(dir.Path() / "full");
    EXPECT_EQ(DataFolder::Path(), dir.Path() / "full");
    EXPECT_FALSE(Files::Exists(dir.Path() / "full" / DataFolder::MarkerFile));
    EXPECT_FALSE(Files::DeleteTree(DataFolder::Path(), DataFolder::MarkerFile));
    EXPECT_TRUE(Files::Exists(dir.Path() / "full" / "notes.txt"));
}

TEST(Files, KeepsThePreviousGenerationAndNeverReplacesWhenAskedNotTo) {
    RoadvexTest::TempDataFolder dir;
    fs::path f = dir.Path() / "r.save";
    FileWriteOptions keep;
    keep.keepPrevious = true;
    ASSERT_TRUE(Files::WriteAtomic(f, std::string_view("one"), keep));
    EXPECT_FALSE(Files::Exists(Files::PreviousPath(f))) << "nothing before the first";
    ASSERT_TRUE(Files::WriteAtomic(f, std::string_view("two"), keep));
    ASSERT_TRUE(Files::WriteAtomic(f, std::string_view("three"), keep));
    EXPECT_EQ(Files::ReadText(f), "three");
    EXPECT_EQ(Files::ReadText(Files::PreviousPath(f)), "two");

    FileWriteOptions once;
    once.neverReplace = true;
    fs::path k = dir.Path() / "k";
    ASSERT_TRUE(Files::WriteAtomic(k, std::string_view("first"), once));
    EXPECT_FALSE(Files::WriteAtomic(k, std::string_view("second"), once));
    EXPECT_EQ(Files::ReadText(k), "first");
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.Path())) entries += e.path().filename().string().find(".tmp-") != std::string::npos;
    EXPECT_EQ(entries, 0) << "temporary file left behind";
}

TEST(Files, ReadSaysWhyItGaveNothing) {
    RoadvexTest::TempDataFolder dir;
    ASSERT_TRUE(Files::WriteAtomic(dir.Path() / "f", std::string_view("abc")));
    EXPECT_EQ(Files::Read(dir.Path() / "f").data->size(), 3u);
    EXPECT_EQ(Files::Read(dir.Path() / "none").error, FileReadError::Missing);
    EXPECT_EQ(Files::Read(dir.Path()).error, FileReadError::NotAFile);
    EXPECT_EQ(Files::Read("/dev/null").error, FileReadError::NotAFile);
    EXPECT_EQ(Files::Read(dir.Path() / "f", 2).error, FileReadError::TooLarge);
}

TEST(Files, StaleTemporariesOfEndedProcessesAreRemoved) {
    RoadvexTest::TempDataFolder dir;
    // 99999999 is past any pid the kernel hands out; our parent is alive and its file stays.
    std::string dead = ".prefs.dat.tmp-99999999-3", live = ".prefs.dat.tmp-" + std::to_string(::getppid()) + "-1";
    for (auto& n : {dead, live, std::string(".notes.tmp-x"), std::string("CarSave_1.save")})
        ASSERT_TRUE(Files::WriteAtomic(dir.Path() / n, std::string_view("x")));
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), 1);
    EXPECT_FALSE(Files::Exists(dir.Path() / dead));
    for (auto& n : {live, std::string(".notes.tmp-x"), std::string("CarSave_1.save")}) EXPECT_TRUE(Files::Exists(dir.Path() / n)) << n;
}
