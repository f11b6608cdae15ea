/*
 * Sends the request on construction and lets the answer fill in the operation, through a weak
 * handle that finds nothing once the operation is gone.
 */
#include "engine/net/WebOperation.h"

namespace Engine::Net {

WebOperation::WebOperation(WebClient& client, WebRequest request)
    : client_(&client), self_(std::make_shared<WebOperation*>(this)) {
    std::weak_ptr<WebOperation*> weak = self_;
    id_ = client.Send(std::move(request), [weak](const WebResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        (*self)->response = r;
        (*self)->isDone = true;
    });
}

WebOperation::~WebOperation() {
    if (!isDone) client_->Cancel(id_);
}

} // namespace Engine::Net
