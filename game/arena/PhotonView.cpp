/*
 * Wraps a NetworkView as a component: Awake observes it and registers a preset id, OnDestroy
 * unregisters it, and calls pass straight through. Streaming is shared among the parts added with
 * Observe. Outgoing updates are the parts' values written back to back; incoming ones are checked
 * for total size, read by the parts in turn, and only then applied.
 */
#include "game/arena/PhotonView.h"

#include "engine/rooms/RoomsClient.h"
#include "game/arena/ArenaLog.h"

namespace Game {

using Engine::Rooms::RoomsClient;

void PhotonView::Awake() {
    // Always observed, so its parts stream even before they are added.
    view_.Observe(this, Engine::Ref<Engine::Component>(this));
    if (viewID > 0) SetViewID(viewID);
}

void PhotonView::OnDestroy() { ReleaseViewID(); }

bool PhotonView::SetViewID(int id) {
    if (!RoomsClient::Main().Views().Register(view_, id)) return false;
    viewID = id;
    return true;
}

void PhotonView::ReleaseViewID() {
    if (view_.IsRegistered()) RoomsClient::Main().Views().Unregister(view_);
}

void PhotonView::OnCall(const std::string& method, std::function<void(const RemoteCall&)> handler,
                        Engine::Ref<Engine::Component> owner) {
    view_.OnCall(method, std::move(handler), std::move(owner));
}

bool PhotonView::RPC(const std::string& method, CallTarget target, bool buffered, std::vector<Engine::Rooms::CallArgument> args) {
    return view_.Rpc(method, target, buffered, std::move(args));
}

void PhotonView::Observe(ViewObserver* observer, Engine::Ref<Engine::Component> owner) {
    if (!observer) return;
    // Adding an observer again moves it to the end instead of streaming it twice. The order
    // counts: nothing written here names a part, so both ends must add their parts alike.
    std::erase_if(parts_, [observer](const Part& p) { return p.observer == observer; });
    parts_.push_back({observer, std::move(owner)});
}

std::vector<ViewObserver*> PhotonView::LiveParts() {
    // Parts whose owner is gone are dropped first, because their raw observer pointers can no
    // longer be used.
    std::erase_if(parts_, [](const Part& p) { return !p.owner; });
    std::vector<ViewObserver*> out;
    for (auto& p : parts_) out.push_back(p.observer);
    return out;
}

void PhotonView::OnSerializeView(Engine::Rooms::ViewStream& stream) {
    auto parts = LiveParts();
    if (stream.IsWriting()) {
        for (ViewObserver* p : parts) p->WriteStream(stream);
        return;
    }
    // Read whole or not at all: a short, long or badly typed update moves nothing.
    size_t expected = 0;
    for (ViewObserver* p : parts) expected += p->StreamBytes();
    if (stream.Data().size() != expected) {
        ArenaRefuse("PhotonView " + std::to_string(ViewID()) + ": stream update of " + std::to_string(stream.Data().size()) +
                    " bytes where " + std::to_string(expected) + " were expected, ignored");
        return;
    }
    for (ViewObserver* p : parts) {
        if (!p->ReadStream(stream)) {
            ArenaRefuse("PhotonView " + std::to_string(ViewID()) + ": stream update with a missing, mistyped or out-of-range value, ignored");
            return;
        }
    }
    // A separate pass, so one part that fails to read keeps the earlier ones from moving too.
    for (ViewObserver* p : parts) p->ApplyStream();
}

} // namespace Game
