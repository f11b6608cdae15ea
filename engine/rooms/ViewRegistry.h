#pragma once
// View id -> view, for one client. Views unregister themselves when destroyed,
// so the registry never holds a dead view.
#include <cstddef>
#include <map>

namespace Engine::Rooms {

class NetworkView;
class RoomsClient;

class ViewRegistry {
public:
    explicit ViewRegistry(RoomsClient& client) : client_(client) {}
    ~ViewRegistry();
    ViewRegistry(const ViewRegistry&) = delete;
    ViewRegistry& operator=(const ViewRegistry&) = delete;

    // Gives a view its id, also at run time (the id it had is released).
    // False (and logged) when the id is not positive or already taken.
    bool Register(NetworkView& view, int viewId);
    void Unregister(NetworkView& view);
    NetworkView* Find(int viewId) const;
    size_t Count() const { return views_.size(); }
    const std::map<int, NetworkView*>& All() const { return views_; }
    RoomsClient& Client() const { return client_; }

private:
    RoomsClient& client_;
    std::map<int, NetworkView*> views_;
};

} // namespace Engine::Rooms
