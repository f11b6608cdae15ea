/*
 * Holds one view's call handlers and stream observers and works out whether the local player runs
 * it. RoomsClient hands calls to Dispatch and asks AcceptStream before any observer reads; Rpc
 * goes the other way, through the registry to RoomsClient::Call. While registry_ is null the view
 * belongs to nobody and Rpc drops its calls.
 */
#include "engine/rooms/NetworkView.h"

#include "engine/core/Log.h"
#include "engine/rooms/RoomsClient.h"
#include "engine/rooms/ViewRegistry.h"

#include <algorithm>

namespace Engine::Rooms {

NetworkView::~NetworkView() {
    if (registry_) registry_->Unregister(*this);
}

// A negative owner_ means unset, so the id decides: 2003 / 1000 gives actor 2, while 999 gives 0,
// the scene owner.
int NetworkView::OwnerActor() const { return owner_ >= 0 ? owner_ : ViewOwnerById(id_); }

bool NetworkView::IsMine() const {
    if (!registry_) return false;
    const RoomsClient& client = registry_->Client();
    int owner = OwnerActor();
    return owner == 0 ? client.IsMasterClient() : owner == client.LocalActorNumber();
}

void NetworkView::OnCall(const std::string& method, CallHandler handler, Ref<Component> owner) {
    // Read before the move below; it tells "no owner given", which stays alive, from "owner
    // destroyed".
    bool checked = static_cast<bool>(owner);
    calls_[method] = Handler{std::move(handler), std::move(owner), checked};
}

bool NetworkView::AnswersCall(const std::string& method) const {
    auto it = calls_.find(method);
    return it != calls_.end() && it->second.Alive();
}

void NetworkView::Observe(StreamObserver* observer, Ref<Component> owner) {
    if (!observer) return;
    // Keeps one entry per observer; observing again moves it to the end of the order.
    StopObserving(observer);
    bool checked = static_cast<bool>(owner);
    observers_.push_back({observer, std::move(owner), checked});
}

void NetworkView::StopObserving(StreamObserver* observer) {
    std::erase_if(observers_, [observer](const Observer& o) { return o.observer == observer; });
}

std::vector<StreamObserver*> NetworkView::Observers() const {
    std::vector<StreamObserver*> out;
    for (auto& o : observers_)
        if (o.Alive()) out.push_back(o.observer);
    return out;
}

bool NetworkView::Rpc(const std::string& method, CallTarget target, bool buffered, std::vector<CallArgument> args) {
    if (!registry_) {
        Debug::LogWarning("Rooms: call " + method + " dropped: its view has no id");
        return false;
    }
    return registry_->Client().Call(id_, method, target, buffered, std::move(args));
}

bool NetworkView::Dispatch(const RemoteCall& call) const {
    auto it = calls_.find(call.method);
    if (it == calls_.end() || !it->second.Alive()) return false;
    // A copy: the handler may replace itself.
    CallHandler handler = it->second.call;
    handler(call);
    return true;
}

// Accepting records the sequence, so asking twice about the same data gives false the second time.
bool NetworkView::AcceptStream(int sender, uint32_t sequence) {
    // A new owner starts its own sequence; the same owner only moves forward.
    if (sender == streamSender_ && sequence <= streamSequence_) return false;
    streamSender_ = sender;
    streamSequence_ = sequence;
    return true;
}

} // namespace Engine::Rooms
