// The roadvex-rooms binary itself: options, room log lines, clean stop, counters.
#include "RoomsFixture.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace RoomsTest;

namespace {

std::string ServerBinary() {
    // Falls back to the current directory when the variable is not set.
    const char* dir = std::getenv("ROADVEX_TEST_BIN_DIR");
    return std::string(dir ? dir : ".") + "/bin/roadvex-rooms";
}

// A server process with its output piped back to the test.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        int out[2], err[2];
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(pipe(err), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, stdout and stderr become the write ends of the two pipes; the read ends
        // are closed there because only the test reads.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        args.insert(args.begin(), ServerBinary());
        std::vector<char*> argv;
        // argv points into the strings of args, so args must be complete before this loop and may
        // not change until the spawn. The list has to end with a null pointer.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0) << argv[0];
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its write ends; while it held them, the pipes would never report end
        // of file after the child exits.
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~ServerProcess() {
        // A child that Wait has already reaped must not be signalled, as its pid may belong to
        // another process by now. One still running is killed and then reaped so that it does not
        // stay a zombie.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }
    // Reads output until `needle` shows on stdout or the deadline passes.
    bool WaitForOutput(const std::string& needle, double seconds = 3.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (stdout_.find(needle) == std::string::npos && std::chrono::steady_clock::now() < deadline) Drain(10);
        return stdout_.find(needle) != std::string::npos;
    }
    // Waits for the process to end; its exit code, or -1 on a signal or time-out.
    int Wait(double seconds = 3.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            // Reading goes on during the wait, because a child that fills a pipe nobody empties
            // would block and never exit.
            Drain(10);
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                // What the process wrote just before it ended can still be in the pipes.
                Drain(0);
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }
    void Signal(int sig) { kill(pid_, sig); }
    const std::string& Stdout() const { return stdout_; }
    const std::string& Stderr() const { return stderr_; }

private:
    void Drain(int timeoutMs) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        // Covers both a timeout (0) and an error (-1); the callers simply try again until their
        // own deadline.
        if (poll(fds, 2, timeoutMs) <= 0) return;
        char buf[4096];
        for (int i = 0; i < 2; ++i) {
            // A closed write end shows as POLLHUP, possibly with data left to read, so it is
            // handled like POLLIN. At the end of the file read gives 0 and nothing is appended.
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) (i == 0 ? stdout_ : stderr_).append(buf, static_cast<size_t>(n));
        }
    }
    pid_t pid_ = -1;
    int out_ = -1, err_ = -1;
    bool exited_ = false;
    std::string stdout_, stderr_;
};

uint16_t PortFrom(const std::string& out) {
    auto at = out.find("listening on port ");
    // 18 is the length of the text searched for, so the number is read from right behind it and
    // atoi stops at the first character that is not a digit. 0 stands for not found.
    return at == std::string::npos ? 0 : static_cast<uint16_t>(std::atoi(out.c_str() + at + 18));
}

} // namespace

TEST(RoomsServerProcess, ServesLogsRoomEventsAndStopsCleanlyWithCounters) {
    // Both signals must lead to the same clean stop; each pass starts a new process, so the room
    // name and the counters begin afresh.
    for (int sig : {SIGTERM, SIGINT}) {
        // Port 0 lets the system pick a free port, which the test then reads from the server's
        // output.
        ServerProcess server({"--port", "0", "--policy", std::string(ROADVEX_ASSETS_DIR) + "/Rooms/policy.json"});
        ASSERT_TRUE(server.WaitForOutput("listening on port ")) << server.Stderr();
        uint16_t port = PortFrom(server.Stdout());
        ASSERT_NE(port, 0);
        EXPECT_NE(server.Stderr().find("listening on 127.0.0.1:"), std::string::npos) << "loopback by default";

        Player a(port), b(port);
        ASSERT_TRUE(Connect({&a, &b}));
        a.JoinOrCreate("Highway_Day");
        ASSERT_TRUE(PumpUntil({&a.client, &b.client}, [&] { return a.client.InRoom(); }));
        b.JoinOrCreate("Highway_Day");
        ASSERT_TRUE(PumpUntil({&a.client, &b.client}, [&] { return b.client.RoomPlayerCount() == 2; }));
        b.client.LeaveRoom();
        // The leave must be complete before the signal is sent, or its log line and the counters
        // could miss it.
        ASSERT_TRUE(PumpUntil({&a.client, &b.client}, [&] { return b.recorder.Saw("left"); }));

        server.Signal(sig);
        EXPECT_EQ(server.Wait(), 0) << server.Stderr();
        EXPECT_NE(server.Stderr().find("room room-1 created"), std::string::npos) << server.Stderr();
        EXPECT_NE(server.Stderr().find("room room-1: actor 2 joined"), std::string::npos);
        EXPECT_NE(server.Stderr().find("room room-1: actor 2 left"), std::string::npos);
        // One player is still in the room, so it is open. The other left the room but not the
        // server, so two are connected.
        EXPECT_NE(server.Stdout().find("rooms: 1 created, 1 open; players: 2 connected"), std::string::npos)
            << server.Stdout();
        EXPECT_NE(server.Stdout().find("drops: 0 bad packets"), std::string::npos);
    }
}

TEST(RoomsServerProcess, RefusesBadOptions) {
    struct Case { std::vector<std::string> args; const char* why; };
    // The cases cover values out of range, absent, empty, with trailing letters, signed and too
    // long for an integer. Even "-0" is refused, although it would come to 0, which is a permitted
    // port.
    for (auto& c : {Case{{"--port", "70000"}, "needs a number"}, Case{{"--port"}, "needs a value"},
                    Case{{"--port", ""}, "needs a number"}, Case{{"--port", "12x"}, "needs a number"},
                    Case{{"--port", "-0"}, "needs a number"}, Case{{"--port", "99999999999999999999"}, "needs a number"},
                    Case{{"--max-peers", "4096"}, "needs a number"}, Case{{"--max-per-address", "0"}, "needs a number"},
                    Case{{"--policy", "/nonexistent.json"}, "bad policy"}, Case{{"--colour", "red"}, "unknown option"},
                    Case{{"--bind", "not an address", "--port", "0"}, "cannot"}}) {
        ServerProcess server(c.args);
        int code = server.Wait();
        // A bad command line is exit 2; an address it cannot listen on is a failure to start.
        EXPECT_EQ(code, std::string(c.why) == "cannot" ? 1 : 2) << c.why;
        EXPECT_NE(server.Stderr().find(c.why), std::string::npos) << server.Stderr();
    }
    // Asking for help is not an error: the text goes to stdout and the exit code is 0.
    ServerProcess help({"--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_NE(help.Stdout().find("--policy FILE"), std::string::npos);
    EXPECT_NE(help.Stdout().find("--max-per-address N"), std::string::npos);
}
