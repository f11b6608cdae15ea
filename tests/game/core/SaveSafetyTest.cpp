// What happens to a played game's saves when the files around them go wrong: each case leaves one
// clear log line, and every other saved value survives it. A store that cannot be opened safely
// is left exactly as it was, refuses every save, and opens again once the cause is gone.
#include "game/core/AssetCarSave.h"
#include "game/core/PlayerSave.h"
#include "game/core/Profile.h"
#include "game/core/StPlayerPrefs.h"
#include "game/core/StSerializer.h"

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/PlayerPrefs.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Game;
using RoadvexTest::SaveTest;
namespace fs = std::filesystem;
using Engine::Files;

namespace {

std::shared_ptr<const Engine::Image> Picture() {
    Engine::Image image;
    image.width = image.height = 1;
    image.pixels = {10, 20, 30, 255};
    return std::make_shared<const Engine::Image>(image);
}

// The save side of a start, as the asset manager's creation does it: the player record's first
// use, then every car's save.
void LoadSaves() {
    Player::ins();
    for (uint8_t id = 0; id < 2; ++id) AssetCarSave(id).Load();
}

// A game that has been played and saved a few times, as the game does.
void PlayedGame() {
    LoadSaves();
    PlayerSave wallet;
    wallet.cash = 4321;
    wallet.Save(false);
    AssetCarSave car(1);
    car.Load();
    car.owned = true;
    car.Save(false);
    Profile profile;
    profile.SetProfilePicture(Picture());
    profile.Save();
    Player::ins().Name = "Racer";
    Engine::PlayerPrefs::SetInt("xQuality", 2);
    Player::Save(false, false);
    Player::Save(false, false);
}

// Every value the played game saved, read back as the game reads it; empty when all are there.
std::string MissingValues() {
    std::string missing;
    if (Player::ins().Name != "Racer") missing += " name";
    PlayerSave wallet;
    if (wallet.Load().cash != 4321) missing += " cash";
    AssetCarSave car(1);
    if (!car.Load().owned) missing += " car";
    if (Engine::PlayerPrefs::GetInt("xQuality") != 2) missing += " setting";
    Profile profile;
    if (!profile.Load().pPicS || profile.pPicS->pixels != Picture()->pixels) missing += " picture";
    return missing;
}

void Flip(const fs::path& file, size_t at) {
    auto d = *Files::ReadAll(file);
    d[at] ^= 0x20;
    ASSERT_TRUE(Files::WriteAtomic(file, d));
}

// The first start after the damage: the data folder is opened again and the saves are read.
void Start() {
    Engine::DataFolder::SetPath(Engine::DataFolder::Path());
    Game::Player::ForgetCache();
    Engine::PlayerPrefs::Reload();
    LoadSaves();
}

// Runs `body` in a child process and hands back what it reports; for starts that must not
// change this process (another user, a file size limit).
std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return " no pipe";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        Engine::Debug::SetEcho(false);
        std::string report = body();
        if (::write(fds[1], report.data(), report.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? report : report + " child failed";
}

// As after one run under sudo: the store belongs to someone else. Root reads anything, so a root
// test runs the start as another user.
std::string StartAsAnotherUser(const fs::path& folder) {
    auto start = [] {
        Engine::LogCapture log;
        Start();
        std::string report = Player::Save(false, false) ? " saved" : "";
        if (!log.Contains("cannot be opened safely") || !log.Contains("Permission denied")) report += " no line";
        if (!log.Contains("not saved")) report += " save not logged";
        return report;
    };
    if (::geteuid() != 0) {
        ::chmod((folder / "prefs.dat").c_str(), 0);
        ::chmod((folder / "prefs.key").c_str(), 0);
        std::string report = start();
        ::chmod((folder / "prefs.dat").c_str(), 0600);
        ::chmod((folder / "prefs.key").c_str(), 0600);
        return report;
    }
    ::chmod(folder.c_str(), 0777);
    std::string report = InChild([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string(" no other user");
        return start();
    });
    ::chmod(folder.c_str(), 0700);
    return report;
}

} // namespace

TEST_F(SaveTest, ASavedGameSurvivesWhatGoesWrongAroundItsFiles) {
    using Step = std::function<void(const fs::path&)>;
    auto keyAway = [](const fs::path& d) { fs::rename(d / "prefs.key", d / "key.away"); };
    auto keyBack = [](const fs::path& d) {
        fs::remove_all(d / "prefs.key");
        fs::rename(d / "key.away", d / "prefs.key");
    };
    auto staleFiles = [](const fs::path& d) {
        for (auto n : {".prefs.dat.tmp-99999999-1", ".prefs.dat.tmp-99999999-2", ".CarSave_1.save.tmp-99999999-3"})
            Files::WriteAtomic(d / n, std::string_view("half a save"));
    };
    struct Case {
        const char* name;
        Step damage;
        const char* logLine;
        Step undo;  // set for the cases where the store is refused until the cause is gone
    } cases[] = {
        {"files of another user", nullptr, nullptr, [](auto&) {}},
        {"key missing", keyAway, "is missing", keyBack},
        {"another key", [&](auto& d) { keyAway(d); Files::WriteAtomic(d / "prefs.key", Engine::Base64::Encode(Engine::SecureRandom::Bytes(32))); },
         "made with another key", keyBack},
        {"damaged key", [&](auto& d) { keyAway(d); Files::WriteAtomic(d / "prefs.key", std::string_view("#!?\n")); },
         "does not hold a key", keyBack},
        {"key path a folder", [&](auto& d) { keyAway(d); fs::create_directories(d / "prefs.key" / "x"); },
         "cannot be read", keyBack},
        {"one flipped byte in the preference store", [](auto& d) { Flip(d / "prefs.dat", 40); },
         "read the previous copy", nullptr},
        {"one flipped byte in a car file", [](auto& d) { Flip(d / "CarSave_1.save", 0); }, "CarSave_1.save is damaged", nullptr},
        {"one flipped byte in the profile picture", [](auto& d) { Flip(d / "Profile.save", 0); },
         "Profile.save is damaged; kept as", nullptr},
        {"temporary files of interrupted saves", staleFiles, "removed 3 temporary files", nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoadvexTest::TempDataFolder folder;
        const fs::path& d = folder.Path();
        Restart();
        PlayedGame();
        Restart();
        ASSERT_EQ(MissingValues(), "") << "the played game reads back";
        auto prefsBefore = Files::ReadAll(d / "prefs.dat");
        if (c.damage) c.damage(d);
        auto keyBefore = Files::ReadAll(d / "prefs.key");

        if (!c.damage) {
            EXPECT_EQ(StartAsAnotherUser(d), "");
        } else {
            Engine::LogCapture log;
            Start();
            if (c.undo) {
                EXPECT_FALSE(Player::Save(false, false)) << "every save is refused";
                auto carBefore = Files::ReadAll(d / "CarSave_1.save");
                AssetCarSave car(1);
                car.curNos = 0.5f;
                EXPECT_FALSE(car.Save(false)) << "the car files too";
                EXPECT_EQ(Files::ReadAll(d / "CarSave_1.save"), carBefore);
                Player::DeletePlayer();
                EXPECT_EQ(Files::ReadAll(d / "CarSave_1.save"), carBefore) << "not even a reset takes them";
                EXPECT_TRUE(log.Contains("not saved"));
            } else {
                EXPECT_EQ(MissingValues(), "");  // the picture is read here, not at the start
            }
            EXPECT_TRUE(log.Contains(c.logLine)) << (log.Lines().empty() ? "(no lines)" : log.Lines().front());
        }
        if (c.undo) {
            EXPECT_EQ(Files::ReadAll(d / "prefs.dat"), prefsBefore) << "nothing was replaced";
            EXPECT_EQ(Files::ReadAll(d / "prefs.key"), keyBefore) << "the key file is never replaced";
            EXPECT_FALSE(Files::Exists(d / "prefs.dat.corrupt")) << "nothing was moved aside";
            c.undo(d);
            Start();
            EXPECT_EQ(MissingValues(), "") << "all back once the cause is gone";
        }
        for (auto& e : fs::directory_iterator(d))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
}

TEST_F(SaveTest, ACorruptCarFileIsMovedAsideAndTheRecordsCopyStillReads) {
    PlayedGame();
    Restart();
    Flip(dir.Path() / "CarSave_1.save", 0);
    Start();
    EXPECT_TRUE(Files::Exists(dir.Path() / "CarSave_1.save.corrupt"));
    AssetCarSave car(1);
    EXPECT_TRUE(car.Load().owned) << "the player record keeps its own copy";
}

TEST_F(SaveTest, ADataFolderThatIsAFileIsNamedAsTheProblem) {
    Files::WriteAtomic(dir.Path() / "file", std::string_view("x"));
    Engine::DataFolder::SetPath(dir.Path() / "file");
    EXPECT_EQ(Engine::DataFolder::Problem().value_or(""), "it is a file, not a folder");
    Engine::DataFolder::SetPath("/dev/null");
    EXPECT_EQ(Engine::DataFolder::Problem().value_or(""), "it is not a folder");
    Engine::DataFolder::SetPath(dir.Path());
    EXPECT_FALSE(Engine::DataFolder::Problem());
}
