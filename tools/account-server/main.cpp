// roadvex-account-server: the local account service for trying the social client by hand.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "tools/account-server/AccountServer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

void Usage() {
    std::cout << "roadvex-account-server: a local account service for the game's social client\n"
                 "  --port N           port to listen on (8443)\n"
                 "  --bind ADDRESS     address to listen on (127.0.0.1)\n"
                 "  --data DIR         keep the accounts in DIR/accounts.json and the CA in DIR/ca.pem\n"
                 "  --seed FILE        records to start from when the store is empty\n"
                 "  --client ID:SECRET the client allowed in (the game's development settings)\n"
                 "  --country CODE     country of new accounts (TR)\n"
                 "  --help             this text\n";
}

bool ParsePort(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 1 || v > 65535) return false;
    out = int(v);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    AccountService::ServerConfig config;
    config.port = 8443;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a == "--port") {
            if (!ParsePort(next(), config.port)) {
                std::cerr << "--port takes a number from 1 to 65535\n";
                return 2;
            }
        } else if (a == "--bind") {
            config.bind = next();
        } else if (a == "--data") {
            config.dataDir = next();
        } else if (a == "--seed") {
            config.seedFile = next();
        } else if (a == "--country") {
            config.country = next();
        } else if (a == "--client") {
            std::string v = next();
            size_t colon = v.find(':');
            if (colon == std::string::npos || colon == 0 || colon + 1 == v.size()) {
                std::cerr << "--client takes ID:SECRET\n";
                return 2;
            }
            config.clientId = v.substr(0, colon);
            config.clientSecret = v.substr(colon + 1);
        } else {
            std::cerr << "unknown option " << a << " (see --help)\n";
            return 2;
        }
    }
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    try {
        AccountService::AccountServer server(config);
        std::cout << "roadvex-account-server listening on https://" << config.bind << ":" << server.Port() << "\n"
                  << "CA certificate: " << server.CaFile() << std::endl;
        while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::cout << "roadvex-account-server stopping" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "roadvex-account-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
