/*
 * Accepts connections on a background thread, reads each request up to its blank line and sends
 * back the fixed status with a short body. The constructor has the socket listening before it
 * starts the thread, so the address can be used as soon as the object exists. The destructor ends
 * the loop and waits for the thread.
 */
#pragma once
// A plain HTTP server on 127.0.0.1 that answers every request with one fixed status, for the
// connectivity checks. One thread, one connection at a time.
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace RoadvexTest {

class TinyHttpServer {
public:
    explicit TinyHttpServer(int status) : status_(status) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // The port stays 0, so the system picks a free one and getsockname reads it back; tests
        // running side by side do not collide.
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        thread_ = std::thread([this] { Loop(); });
    }
    ~TinyHttpServer() {
        // The flag is set first, then the shutdown wakes the thread from a waiting accept, which
        // fails and leaves the loop. The join must come last, before the members the thread uses
        // are destroyed.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Requests() const { return requests_; }

private:
    void Loop() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[4096];
            std::string req;
            // The headers may arrive in several pieces, so reading goes on until the blank line or
            // until the client closes.
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            // Counted before the reply goes out, so a client that has its answer finds its request
            // in the count.
            ++requests_;
            // A 204 reply carries no body. A HEAD reply states the length of the body, 2 for "ok",
            // but leaves the body out.
            std::string body = status_ == 204 ? "" : "ok";
            std::string reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + (req.rfind("HEAD", 0) == 0 ? "" : body);
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    int status_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

} // namespace RoadvexTest
