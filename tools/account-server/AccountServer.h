#pragma once
// A local stand-in for the maker's account service, for the client's tests and for trying the
// game by hand. Not a product: one process, a few dozen records, no admin screens.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace AccountService {

struct ServerConfig {
    int port = 0;  // 0: a free port (tests)
    std::string bind = "127.0.0.1";
    std::filesystem::path dataDir;  // empty: memory only
    std::filesystem::path seedFile;
    std::string clientId = "roadvex-dev";
    std::string clientSecret = "local-development-secret";
    std::string country = "TR";
    double tokenLifetimeSeconds = 7 * 24 * 3600.0;
    std::function<void(const std::string&)> log;  // one redacted line a request; stderr when empty
};

// What a request got, for tests.
struct RequestRecord {
    std::string method;
    std::string name;  // the request name after ".../tur/"
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> form;
    std::string verdict;  // "ok" or the status_code
};

class AccountServer {
public:
    explicit AccountServer(ServerConfig config);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    int Port() const;
    // "127.0.0.1:PORT", the client's serverURL.
    std::string Host() const;
    const std::string& CaFile() const;

    // Test hooks.
    void StallNext(double seconds);                      // the next request waits this long before answering
    void ScriptNext(std::string body, int status = 200); // the next request gets this body as it stands
    void SetClockOffset(double seconds);                 // moves the server's clock
    void Suspend(int userId, bool suspended = true);
    std::vector<RequestRecord> Requests() const;
    void ClearRequests();
    // The last code mailed to an address (what the printed mail line shows).
    std::string LastMailedCode(const std::string& email) const;
    int UserIdByEmail(const std::string& email) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace AccountService
