#pragma once
// A small HTTP(S) server on loopback for the web-request tests and the local account server. It
// makes its own CA and a server certificate at start-up, so nothing is read from disk and
// nothing leaves the machine.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestNet {

struct ServerRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;
    int connection = 0;  // which connection carried it, counted from 1
    std::string Header(const std::string& lowerName) const;
};

struct ServerReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    double delaySeconds = 0;  // wait before answering (time-out tests)
    bool sendLength = true;   // false: the body ends when the connection closes
};

struct ServerOptions {
    bool tls = true;
    // Names the certificate is made for; a name the client does not dial tests host checks.
    std::vector<std::string> altNames = {"IP:127.0.0.1", "DNS:localhost"};
    int port = 0;                      // 0: a free port
    std::string bindAddress = "127.0.0.1";
    std::string caFile;                // where the CA goes; empty: a temporary file removed at the end
    bool keepRequests = true;          // long-running servers keep no copy of what they were sent
};

class LocalHttpsServer {
public:
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    explicit LocalHttpsServer(Handler handler, ServerOptions options = {});
    ~LocalHttpsServer();

    int Port() const { return port_; }
    // "https://127.0.0.1:PORT" (or http for a plain server), without a trailing slash.
    std::string BaseUrl() const;
    // PEM file of the CA that signed the server certificate.
    const std::string& CaFile() const { return caFile_; }
    std::vector<ServerRequest> Requests() const;

private:
    void AcceptLoop();
    void Serve(int fd, int connection);

    Handler handler_;
    ServerOptions options_;
    int listenFd_ = -1;
    int port_ = 0;
    std::string caFile_;
    void* sslCtx_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::thread> workers_;
    std::vector<int> openFds_;
    int connections_ = 0;
    std::vector<ServerRequest> requests_;
};

} // namespace TestNet
