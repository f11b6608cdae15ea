#include "engine/rooms/ViewRegistry.h"

#include "engine/core/Log.h"
#include "engine/rooms/NetworkView.h"

namespace Engine::Rooms {

ViewRegistry::~ViewRegistry() {
    for (auto& [id, view] : views_) view->registry_ = nullptr;
}

bool ViewRegistry::Register(NetworkView& view, int viewId) {
    if (viewId <= 0) {
        Debug::LogWarning("Rooms: view id " + std::to_string(viewId) + " is not valid");
        return false;
    }
    auto it = views_.find(viewId);
    if (it != views_.end() && it->second != &view) {
        Debug::LogWarning("Rooms: view id " + std::to_string(viewId) + " is already taken");
        return false;
    }
    if (view.registry_ && (view.registry_ != this || view.id_ != viewId)) view.registry_->Unregister(view);
    views_[viewId] = &view;
    view.registry_ = this;
    view.id_ = viewId;
    view.streamSender_ = 0;
    view.streamSequence_ = 0;
    return true;
}

void ViewRegistry::Unregister(NetworkView& view) {
    if (view.registry_ != this) return;
    auto it = views_.find(view.id_);
    if (it != views_.end() && it->second == &view) views_.erase(it);
    view.registry_ = nullptr;
    view.id_ = 0;
}

NetworkView* ViewRegistry::Find(int viewId) const {
    auto it = views_.find(viewId);
    return it == views_.end() ? nullptr : it->second;
}

} // namespace Engine::Rooms
