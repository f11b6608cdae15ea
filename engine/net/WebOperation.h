#pragma once
// A request a task can wait for: `auto op = WebClient::Main().SendAsync(r); co_await Engine::WaitFor(op);`
// Dropping the operation before it is done (a stopped task lets go of it) cancels the request.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/net/WebClient.h"

namespace Engine::Net {

class WebOperation : public CustomYieldInstruction {
public:
    WebOperation(WebClient& client, WebRequest request);
    ~WebOperation() override;
    WebOperation(const WebOperation&) = delete;
    WebOperation& operator=(const WebOperation&) = delete;

    bool KeepWaiting() override { return !isDone; }

    bool isDone = false;
    WebResponse response;

private:
    WebClient* client_;
    WebClient::RequestId id_ = 0;
    std::shared_ptr<WebOperation*> self_;
};

} // namespace Engine::Net
