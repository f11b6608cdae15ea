// The whole game as a player meets it, from the first start to the second race. Each half runs
// in its own process of this binary on one data folder, so the restart between them is real.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Self() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).string();
}

struct Child {
    int exitCode = -1;
    std::string out;
};

// Runs one step of JourneySteps.cpp in a new process on `root`/data; its output comes back.
Child RunStep(const fs::path& root, const std::string& step) {
    std::string test = step.find('.') == std::string::npos ? "JourneyStep." + step : step;
    fs::path out = root / (test + ".out");
    std::string command = "ROADVEX_JOURNEY_DIR='" + (root / "data").string() + "' '" + Self() + "' --gtest_filter=" + test +
                          " >'" + out.string() + "' 2>&1 </dev/null";
    int status = std::system(command.c_str());
    Child c;
    c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    c.out = s.str();
    return c;
}

// The child's failure lines, without gtest's banner.
std::string Failures(const std::string& out) {
    std::istringstream in(out);
    std::string line, kept;
    bool inFailure = false;
    while (std::getline(in, line)) {
        if (line.find("Failure") != std::string::npos) inFailure = true;
        if (line.rfind("[", 0) == 0) inFailure = false;
        if (inFailure) kept += line + "\n";
    }
    return kept.empty() ? out : kept;
}

class Journey : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "roadvex-journey-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        fs::create_directory(root / "data");
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(root, ec);
        else std::printf("journey: the data folder is kept in %s\n", root.c_str());
    }
    void Step(const std::string& step) {
        auto c = RunStep(root, step);
        bool ran = c.out.find("[  PASSED  ] 1 test") != std::string::npos;
        ASSERT_TRUE(c.exitCode == 0 && ran) << step << " (exit " << c.exitCode << "):\n" << Failures(c.out);
    }

    // Two bot-driven games race the arena through a rooms server on loopback (scripts/arena-loopback).
    void Arena() {
        // The build folder: CTest says it; run by hand, this binary sits in its tests/journey/.
        const char* env = std::getenv("ROADVEX_TEST_BIN_DIR");
        std::string bin = env ? env : fs::path(Self()).parent_path().parent_path().parent_path().string();
        fs::path out = root / "arena.out";
        std::string command = "python3 '" ROADVEX_SOURCE_DIR "/scripts/arena-loopback' '" + std::string(bin) + "' --distance 120 --timing-report-only >'" +
                              out.string() + "' 2>&1 </dev/null";
        int status = std::system(command.c_str());
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "step 8: the two games do not agree:\n" << s.str();
        ASSERT_NE(s.str().find("finish order"), std::string::npos) << s.str();
    }
};

TEST_F(Journey, FromTheFirstStartToTheSecondRace) {
    // 1-5: the first start, the first career race, the garage and the settings; then the player quits.
    ASSERT_NO_FATAL_FAILURE(Step("FirstStart"));
    // 6-7: a new process reads everything back, then an endless run and the police chase.
    ASSERT_NO_FATAL_FAILURE(Step("SecondStart"));
    // 8: an arena race of two games, both printing the same finish order.
    ASSERT_NO_FATAL_FAILURE(Arena());
}

// A start with each saved file of a played game damaged in turn (JourneySteps.cpp says how).
TEST_F(Journey, AStartWithEachSavedFileDamagedInTurn) {
    ASSERT_NO_FATAL_FAILURE(Step("FirstStart"));
    ASSERT_NO_FATAL_FAILURE(Step("DamagedStart.EachSavedFileDamagedInTurn"));
}

} // namespace
