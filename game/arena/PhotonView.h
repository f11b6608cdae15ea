#pragma once
// A scene object's networked view: the id remote calls and stream updates are addressed to, its
// owner, the calls it answers and the components it streams. It registers with the game's rooms
// client at its id when it comes to life and unregisters when destroyed.
#include "engine/core/Component.h"
#include "engine/rooms/NetworkView.h"
#include "game/arena/ViewObserver.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Game {

// Fixed ids of the race scenes' own views. From 1000 up a view belongs to actor id / 1000
// (the avatars take actor × 1000 + 1).
enum SceneViewId : int {
    kViewRoom = 1,
    kViewClient = 2,
    kViewTrafficSpawner = 3,
    kViewWeather = 4,
};

class PhotonView : public Engine::Component, public Engine::Rooms::StreamObserver {
    ROADVEX_TYPE(PhotonView)
public:
    using CallTarget = Engine::Rooms::CallTarget;
    using RemoteCall = Engine::Rooms::RemoteCall;

    // Set by the scene before the view comes to life; 0 leaves it without an id until given one.
    int viewID = 0;

    void Awake() override;
    void OnDestroy() override;

    // Registers at `id`, releasing the id it had. False (and logged) when the id is taken.
    bool SetViewID(int id);
    void ReleaseViewID();
    int ViewID() const { return view_.ViewId(); }
    bool HasViewID() const { return view_.IsRegistered(); }
    int ownerActor() const { return view_.OwnerActor(); }
    void TransferOwnership(int actor) { view_.SetOwnerActor(actor); }
    bool isMine() const { return view_.IsMine(); }
    bool isSceneView() const { return view_.IsSceneView(); }

    // The handler runs only while `owner` lives.
    void OnCall(const std::string& method, std::function<void(const RemoteCall&)> handler, Engine::Ref<Engine::Component> owner);
    bool RPC(const std::string& method, CallTarget target, bool buffered, std::vector<Engine::Rooms::CallArgument> args = {});

    // Streamed parts, in the order they were added; each is dropped once `owner` is gone.
    void Observe(ViewObserver* observer, Engine::Ref<Engine::Component> owner);
    void OnSerializeView(Engine::Rooms::ViewStream& stream) override;

    Engine::Rooms::NetworkView& view() { return view_; }

private:
    struct Part {
        ViewObserver* observer;
        Engine::Ref<Engine::Component> owner;
    };
    std::vector<ViewObserver*> LiveParts();

    Engine::Rooms::NetworkView view_;
    std::vector<Part> parts_;
};

// The arguments of a call when they are exactly these types, in this order; empty otherwise
// (a peer's bytes decide what arrives, so handlers check before they act).
template <class... T>
std::optional<std::tuple<T...>> CallArgs(const Engine::Rooms::RemoteCall& call) {
    if (call.args.size() != sizeof...(T)) return std::nullopt;
    return [&]<size_t... I>(std::index_sequence<I...>) -> std::optional<std::tuple<T...>> {
        if ((!std::holds_alternative<T>(call.args[I]) || ...)) return std::nullopt;
        return std::tuple<T...>(std::get<T>(call.args[I])...);
    }(std::index_sequence_for<T...>{});
}

} // namespace Game
