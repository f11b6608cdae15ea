// The game's command line, run as the player would run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/TempDataFolder.h"

namespace {

// An exitCode of -1 means no normal exit was seen. It cannot be mistaken for a real code, because
// WEXITSTATUS yields 0 to 255.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Runs bin/roadvex with the arguments, collecting both streams and the exit code.
Outcome RunGame(std::vector<std::string> args) {
    const char* dir = std::getenv("ROADVEX_TEST_BIN_DIR");
    std::string binary = std::string(dir ? dir : ".") + "/bin/roadvex";
    // The process id keeps test processes that run side by side out of each other's files. Within
    // one process the calls follow one another and the files are deleted after reading, so the
    // name can be reused.
    std::filesystem::path outFile = std::filesystem::temp_directory_path() / ("rvx-cli-out-" + std::to_string(::getpid()));
    std::filesystem::path errFile = outFile;
    errFile += ".err";
    std::string command = "'" + binary + "'";
    // The quotes keep an empty argument as an argument and keep the space in " 5"; unquoted, the
    // shell would drop both. An argument must not contain a single quote itself.
    for (auto& a : args) command += " '" + a + "'";
    // With /dev/null as input the game meets end of file at once and cannot wait on the terminal
    // of the test run.
    command += " >'" + outFile.string() + "' 2>'" + errFile.string() + "' </dev/null";
    int status = std::system(command.c_str());
    Outcome o;
    // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
    // and WEXITSTATUS turns that back into 2.
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Reads a file whole and then deletes it. A file that cannot be opened gives an empty string,
    // so the caller sees it as no output.
    auto slurp = [](const std::filesystem::path& p) {
        std::string s;
        if (FILE* f = std::fopen(p.c_str(), "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
            std::fclose(f);
        }
        std::filesystem::remove(p);
        return s;
    };
    o.out = slurp(outFile);
    o.err = slurp(errFile);
    return o;
}

// Counts newline characters, so an unterminated last line is left out: "a\nb" gives 1. A test that
// expects 1 therefore also demands that the message ends its line.
size_t Lines(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

} // namespace

TEST(RoadvexCommandLine, NumbersOutOfRangeOrNotNumbersEndWithOneLineAndExitTwo) {
    RoadvexTest::TempDataFolder dir;
    // 2147483648 is one above the largest 32-bit int and 4294967296 would wrap to 0 in 32 bits.
    // "12x", "+3" and " 5" are forms that strtol would accept in whole or in part, so the option
    // has to be stricter than that.
    for (const char* bad : {"2147483648", "4294967296", "", "-1", "12x", "+3", " 5", "0x10", "1e3"}) {
        auto o = RunGame({"--headless", "--data-dir", dir.Path().string(), "--frames", bad});
        EXPECT_EQ(o.exitCode, 2) << "'" << bad << "'";
        EXPECT_EQ(Lines(o.err), 1u) << "'" << bad << "': " << o.err;
        EXPECT_NE(o.err.find("--frames"), std::string::npos) << o.err;
        EXPECT_EQ(o.out.find("frames,"), std::string::npos) << "'" << bad << "' must not run: " << o.out;
    }
}

TEST(RoadvexCommandLine, TheStartDateIsAnIsoDateOrTheRunStops) {
    RoadvexTest::TempDataFolder dir;
    // The last two have the right shape but a month 13 and an hour 25, so checking the pattern
    // alone would let them through.
    for (const char* bad : {"", "tomorrow", "2026-13-01T00:00:00Z", "2026-05-01T25:00:00Z"}) {
        auto o = RunGame({"--headless", "--data-dir", dir.Path().string(), "--frames", "1", "--date", bad});
        EXPECT_EQ(o.exitCode, 2) << "'" << bad << "'";
        EXPECT_NE(o.err.find("--date"), std::string::npos) << o.err;
    }
    // The same arguments with a good date must run, which shows that the failures above come from
    // the date and not from the rest of the line.
    auto o = RunGame({"--headless", "--data-dir", dir.Path().string(), "--frames", "1", "--date", "2026-05-01T09:00:00Z"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

TEST(RoadvexCommandLine, ARunWithAFrameCountEndsByItself) {
    RoadvexTest::TempDataFolder dir;
    // RunGame has no time limit, so a game that ignored the count would hang here instead of
    // failing.
    auto o = RunGame({"--headless", "--data-dir", dir.Path().string(), "--frames", "3"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("roadvex: 3 frames"), std::string::npos) << o.out;
}

TEST(RoadvexCommandLine, HelpSaysAnEndlessHeadlessRunIsPacedToRealTime) {
    auto o = RunGame({"--help"});
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_NE(o.out.find("paced to real time"), std::string::npos) << o.out;
}

TEST(RoadvexCommandLine, ADataFolderThatCannotHoldSavesStopsTheStartWithOneLine) {
    RoadvexTest::TempDataFolder dir;
    // A plain file stands where a folder is expected. /dev/null in the list below is the second
    // case: it exists and can be written to, yet cannot hold files.
    std::filesystem::path file = dir.Path() / "a-file";
    std::fclose(std::fopen(file.c_str(), "w"));
    for (std::string bad : {file.string(), std::string("/dev/null")}) {
        auto o = RunGame({"--headless", "--frames", "1", "--data-dir", bad});
        EXPECT_NE(o.exitCode, 0) << bad;
        EXPECT_EQ(Lines(o.err), 1u) << o.err;
        EXPECT_NE(o.err.find("cannot keep saves in " + bad), std::string::npos) << o.err;
    }
}

TEST(RoadvexCommandLine, ABotRaceOnOneSeedPrintsTheSameLineInAnyProcessAndAnotherSeedDiffers) {
    // Folder a is used twice, so the second race starts with whatever the first one left there,
    // while b starts empty. Equal lines from both show that saved data does not steer the race.
    RoadvexTest::TempDataFolder a, b, c;
    auto race = [](const RoadvexTest::TempDataFolder& d, const char* seed) {
        // No frame count is given, so the run has to end by itself once the race is over.
        return RunGame({"--headless", "--autoplay", "--scene", "HighwayDay", "--seed", seed, "--data-dir", d.Path().string()});
    };
    auto first = race(a, "7"), again = race(a, "7"), fresh = race(b, "7"), other = race(c, "8");
    auto line = [](const Outcome& o) {
        // Cuts from "race: " up to the end of that line. If the text is missing the result is
        // empty, and two empty results would compare as equal.
        auto at = o.out.find("race: ");
        return at == std::string::npos ? std::string() : o.out.substr(at, o.out.find('\n', at) - at);
    };
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // rfind with position 0 is a starts-with test. It also proves the line is not empty, without
    // which the two comparisons below would mean little. What follows "won " is left open.
    EXPECT_EQ(line(first).rfind("race: Career level 0 Drive1KmIn0Secs won ", 0), 0u) << line(first);
    EXPECT_EQ(line(again), line(first));
    EXPECT_EQ(line(fresh), line(first));
    EXPECT_EQ(other.exitCode, 0);
    EXPECT_NE(line(other), line(first)) << "another seed, other traffic";
}

TEST(RoadvexCommandLine, ABadModeLevelOrSceneEndsWithOneLineAndExitTwo) {
    RoadvexTest::TempDataFolder dir;
    // The first element spells out its type because the loop deduces the list's element type from
    // it; the bare braces after it give nothing to deduce from.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--mode", "Arcade"}, {"--level", "99"}, {"--scene", "Nowhere"}}) {
        std::vector<std::string> args{"--headless", "--data-dir", dir.Path().string(), "--frames", "1"};
        args.insert(args.end(), bad.begin(), bad.end());
        auto o = RunGame(args);
        EXPECT_EQ(o.exitCode, 2) << bad[0];
        EXPECT_EQ(Lines(o.err), 1u) << o.err;
    }
}

TEST(RoadvexCommandLine, TheWeatherTourDrivesTheDebugPanelAndPrintsWhatEachChoiceDid) {
    RoadvexTest::TempDataFolder d;
    auto o = RunGame({"--headless", "--scene", "WeatherTour", "--data-dir", d.Path().string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Searched for as one block, so the order of the lines and their adjacency are fixed while
    // other output may stand before or after. The labels drop the fraction: 19.3 shows as 19 and
    // 12.5 as 12.
    const char* expected =
        "slider 19.3 -> \"19\": onDayToNight, emission on\n"
        "slider 22 -> \"22\": onNight, emission on\n"
        "slider 12.5 -> \"12\": onDay, emission off\n"
        "presets Rainy -> Select|Drizzle|Storm\n"
        "variation Storm: onWeatherChange Rainy Heavy, emission on\n"
        "presets Snowy -> Select|Flurries|Blizzard\n"
        "variation Blizzard: onWeatherChange Snowy Heavy, emission on\n"
        "presets Foggy -> Select|Mist|Dust\n"
        "variation Mist: onWeatherChange Foggy Medium, emission on\n"
        "presets Sunny -> Select|Clear|Cloudy\n"
        "variation Clear: onWeatherChange Sunny None, emission off\n"
        "WeatherTour: done\n";
    EXPECT_NE(o.out.find(expected), std::string::npos) << o.out;
}
