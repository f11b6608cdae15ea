#pragma once
// Asynchronous web requests over libcurl's multi interface. Nothing runs on its own: Pump()
// drives the transfers without blocking and calls the callbacks of finished ones on the
// calling thread, so the game's main thread pumps the main client once per frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"

namespace Engine::Net {

class WebClient {
public:
    static constexpr double kDefaultTimeoutSeconds = 30.0;
    static constexpr size_t kDefaultMaxBodyBytes = 32u * 1024u * 1024u;

    using Callback = std::function<void(const WebResponse&)>;
    using RequestId = std::uint64_t;

    WebClient();
    ~WebClient();  // drops every request still under way; their callbacks never run
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The client the frame loop pumps (at the start of every frame). A runtime reset drops
    // whatever it still has under way.
    static WebClient& Main();

    // Starts a request; `done` is called exactly once from a later Pump() unless cancelled.
    RequestId Send(WebRequest request, Callback done);
    // The same as something a task can await (see WebOperation).
    std::shared_ptr<class WebOperation> SendAsync(WebRequest request);
    // Drops a request under way; its callback never runs. False when it had already finished.
    bool Cancel(RequestId id);
    void CancelAll();
    size_t Pending() const;

    // Moves the transfers on and completes finished ones into their callbacks. Never blocks.
    void Pump();
    // Sleeps until a transfer has something to do or `maxMilliseconds` passed (tools and tests).
    void Wait(int maxMilliseconds);

    // Blocks the calling thread until the exchange is over; for worker threads, never the
    // main thread in play. Safe to call from several threads at once.
    WebResponse SendBlocking(const WebRequest& request) const;
    WebResponse BlockingGet(std::string url, double timeoutSeconds = 0) const {
        return SendBlocking(WebRequest::Get(std::move(url), timeoutSeconds));
    }

    void SetDefaultTimeout(double seconds);
    double DefaultTimeout() const;
    void SetMaxBodyBytes(size_t bytes);
    size_t MaxBodyBytes() const;
    // Trust this CA bundle (a PEM file) in place of the system's; certificate and host-name
    // checks stay on whatever is set. Empty returns to the system's bundle.
    void SetCaBundle(std::string pemPath);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine::Net
