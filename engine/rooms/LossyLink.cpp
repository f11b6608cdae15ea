#include "engine/rooms/LossyLink.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine::Rooms {

LossyLink::LossyLink(const LinkConditions& conditions) : conditions_(conditions), rng_(conditions.seed) {}

LossyLink::~LossyLink() {
    if (fd_ >= 0) close(fd_);
}

bool LossyLink::Open(uint32_t upstreamHost, uint16_t upstreamPort) {
    upstreamHost_ = upstreamHost;
    upstreamPort_ = upstreamPort;
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd_ < 0) return false;
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    return true;
}

void LossyLink::Schedule(bool toUpstream, const uint8_t* data, size_t size) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(rng_) < conditions_.loss) return;
    int copies = chance(rng_) < conditions_.duplicate ? 2 : 1;
    std::uniform_int_distribution<int> jitter(-conditions_.jitterMs, conditions_.jitterMs);
    for (int i = 0; i < copies; ++i) {
        int delay = std::max(0, conditions_.latencyMs + jitter(rng_));
        pending_.push_back({Clock::now() + std::chrono::milliseconds(delay), toUpstream,
                            std::vector<uint8_t>(data, data + size)});
    }
    if (size > 0 && chance(rng_) < conditions_.corrupt) {
        std::vector<uint8_t> damaged(data, data + size);
        size_t bit = std::uniform_int_distribution<size_t>(0, size * 8 - 1)(rng_);
        damaged[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        pending_.push_back({pending_.back().due, toUpstream, std::move(damaged)});
    }
}

void LossyLink::Pump() {
    if (fd_ < 0) return;
    uint8_t buffer[65536];
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) break;
        bool fromUpstream = from.sin_addr.s_addr == upstreamHost_ && ntohs(from.sin_port) == upstreamPort_;
        if (!fromUpstream) {
            haveClient_ = true;
            clientHost_ = from.sin_addr.s_addr;
            clientPort_ = from.sin_port;
        }
        Schedule(!fromUpstream, buffer, static_cast<size_t>(n));
    }
    auto now = Clock::now();
    // Send in due order so equal delays keep their order.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    size_t sent = 0;
    for (; sent < pending_.size() && pending_[sent].due <= now; ++sent) {
        auto& p = pending_[sent];
        sockaddr_in to{};
        to.sin_family = AF_INET;
        if (p.toUpstream) {
            to.sin_addr.s_addr = upstreamHost_;
            to.sin_port = htons(upstreamPort_);
        } else {
            if (!haveClient_) continue;
            to.sin_addr.s_addr = clientHost_;
            to.sin_port = clientPort_;
        }
        sendto(fd_, p.data.data(), p.data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(sent));
}

} // namespace Engine::Rooms
