// roadvex-rooms: the rooms service the arena connects to.
#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"
#include "engine/rooms/RoomsServer.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The signal handler raises this flag and main hands it to the server loop, so it is the one link
// between a signal and a shutdown. It is atomic because the handler may interrupt the program at
// any point.
std::atomic<bool> g_stop{false};

// Does no more than set the flag, since locking, allocating or printing is not allowed inside a
// signal handler. Stop and the counters line are left to main, and a repeated signal just stores
// true again.
void OnSignal(int) { g_stop = true; }

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: roadvex-rooms [--port N] [--bind ADDRESS] [--policy FILE] [--max-peers N]\n"
                 "                     [--max-per-address N]\n"
                 "  --port N        UDP port to listen on (default 27960; 0 picks a free one)\n"
                 "  --bind ADDRESS  address to listen on (default 127.0.0.1)\n"
                 "  --policy FILE   allowed remote calls per application (JSON); without it every call is allowed\n"
                 "  --max-peers N   connections at most (default 4000)\n"
                 "  --max-per-address N\n"
                 "                  connections from one address at most (default 64)\n");
}

// Both bounds are inclusive. The caller's variable is written only on success, and because the
// bounds are themselves longs, an accepted number fits the cast.
bool ParseNumber(const char* text, long lo, long hi, long& out) {
    long long n = 0;
    if (!Engine::ParseWholeNumber(text, lo, hi, n)) return false;
    out = static_cast<long>(n);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Engine::Rooms::ServerSettings settings;
    settings.port = 27960;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the option loop past it: for
        // "--port 5000", i goes from 1 to 2 here and the loop continues at 3. A missing value ends
        // the process with code 2, so callers never receive null.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "roadvex-rooms: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        long n = 0;
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (arg == "--port") {
            if (!ParseNumber(value(), 0, 65535, n)) {
                std::fprintf(stderr, "roadvex-rooms: --port needs a number from 0 to 65535\n");
                return 2;
            }
            settings.port = static_cast<uint16_t>(n);
        } else if (arg == "--bind") {
            settings.bindAddress = value();
        } else if (arg == "--max-peers") {
            if (!ParseNumber(value(), 1, 4095, n)) {
                std::fprintf(stderr, "roadvex-rooms: --max-peers needs a number from 1 to 4095\n");
                return 2;
            }
            settings.maxPeers = static_cast<size_t>(n);
        } else if (arg == "--max-per-address") {
            if (!ParseNumber(value(), 1, 4095, n)) {
                std::fprintf(stderr, "roadvex-rooms: --max-per-address needs a number from 1 to 4095\n");
                return 2;
            }
            settings.maxPeersPerAddress = static_cast<size_t>(n);
        } else if (arg == "--policy") {
            std::string error;
            auto policy = Engine::Rooms::CallPolicy::LoadFile(value(), error);
            if (!policy) {
                std::fprintf(stderr, "roadvex-rooms: bad policy: %s\n", error.c_str());
                return 2;
            }
            settings.policy = std::move(*policy);
        } else {
            std::fprintf(stderr, "roadvex-rooms: unknown option %s\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
    }

    // The braces zero sa_flags, so SA_RESTART is off and a signal can interrupt a blocking system
    // call. Both handlers are installed before Start, so a signal during start-up raises the flag
    // instead of killing the process.
    struct sigaction sa{};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    Engine::Rooms::RoomsServer server(std::move(settings));
    if (!server.Start()) return 1;
    // Tests and scripts read the port from here when they asked for port 0.
    std::printf("listening on port %u\n", static_cast<unsigned>(server.Port()));
    // Output to a pipe or file is normally fully buffered, so without this flush a script waiting
    // for the port could see nothing while Run holds control.
    std::fflush(stdout);
    server.Run(g_stop);
    server.Stop();
    Engine::Debug::Log("rooms server stopped");
    std::printf("%s\n", server.CountersLine().c_str());
    std::fflush(stdout);
    return 0;
}
