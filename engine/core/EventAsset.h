#pragma once
// A shared event asset: a named channel that any number of objects hold, code raises and
// listeners subscribe to with an action. Assets are found by name, so every scene that asks for
// "ClaimGift" gets the same one; a runtime reset forgets them all.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

class EventAsset {
public:
    explicit EventAsset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // The asset of that name, made on first use.
    static std::shared_ptr<EventAsset> Get(const std::string& name);

    int Subscribe(std::function<void()> action) { return event_.AddListener(std::move(action)); }
    // Dropped by itself once `owner` is destroyed.
    int Subscribe(const Object* owner, std::function<void()> action) { return event_.AddListener(owner, std::move(action)); }
    void Unsubscribe(int id) { event_.RemoveListener(id); }
    // Calls the actions subscribed when it is raised; an action may unsubscribe itself.
    void Raise() { event_.Invoke(); }
    int listenerCount() const { return event_.Count(); }

private:
    std::string name_;
    Event<> event_;
};

} // namespace Engine
