#pragma once
// A networked view: the id remote calls and stream data are addressed to, its
// owner, the calls it answers and the observers it streams.
#include "engine/core/Component.h"
#include "engine/rooms/RemoteCall.h"
#include "engine/rooms/StreamObserver.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine::Rooms {

class ViewRegistry;

class NetworkView {
public:
    using CallHandler = std::function<void(const RemoteCall&)>;

    NetworkView() = default;
    ~NetworkView();
    NetworkView(const NetworkView&) = delete;
    NetworkView& operator=(const NetworkView&) = delete;

    int ViewId() const { return id_; }
    bool IsRegistered() const { return registry_ != nullptr; }
    // The owner follows the id (actor id / 1000; below 1000 the room's master)
    // unless it was set.
    int OwnerActor() const;
    void SetOwnerActor(int actor) { owner_ = actor; }
    bool IsSceneView() const { return OwnerActor() == 0; }
    bool IsMine() const;

    // A component that answers a call or observes the stream is passed as its
    // owner: once it is destroyed it is skipped, so a handler never runs on a dead
    // component. Disabled components still get their data.
    void OnCall(const std::string& method, CallHandler handler, Ref<Component> owner = {});
    bool AnswersCall(const std::string& method) const;
    void Observe(StreamObserver* observer, Ref<Component> owner = {});
    void StopObserving(StreamObserver* observer);
    // The live observers, in the order they were added.
    std::vector<StreamObserver*> Observers() const;

    // Sends a call on this view through the registry's client.
    bool Rpc(const std::string& method, CallTarget target, bool buffered, std::vector<CallArgument> args = {});

    // Runs a call that arrived; false when the view does not answer it.
    bool Dispatch(const RemoteCall& call) const;
    // Newest wins: false for stream data older than what was already read.
    bool AcceptStream(int sender, uint32_t sequence);

private:
    friend class ViewRegistry;
    ViewRegistry* registry_ = nullptr;
    int id_ = 0;
    int owner_ = -1;
    struct Handler {
        CallHandler call;
        Ref<Component> owner;
        bool checked;  // has an owner whose life decides
        bool Alive() const { return !checked || static_cast<bool>(owner); }
    };
    struct Observer {
        StreamObserver* observer;
        Ref<Component> owner;
        bool checked;
        bool Alive() const { return !checked || static_cast<bool>(owner); }
    };
    std::map<std::string, Handler> calls_;
    std::vector<Observer> observers_;
    int streamSender_ = 0;
    uint32_t streamSequence_ = 0;
};

} // namespace Engine::Rooms
