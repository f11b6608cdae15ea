#pragma once
// Multicast actions and event lists. Listeners may be tied to an object and are skipped once it
// is gone; removing a listener while the event is raised is safe.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    using Id = int;

    Id AddListener(Fn fn) { return Add(std::move(fn), nullptr); }
    // The listener is dropped once `owner` is destroyed.
    Id AddListener(const Object* owner, Fn fn) { return Add(std::move(fn), owner ? owner->Token() : nullptr); }
    Id operator+=(Fn fn) { return AddListener(std::move(fn)); }
    void RemoveListener(Id id) {
        for (auto& l : listeners_)
            if (l.id == id) l.removed = true;
        Compact();
    }
    void operator-=(Id id) { RemoveListener(id); }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.removed = true;
        Compact();
    }
    int Count() const {
        int n = 0;
        for (auto& l : listeners_) n += Live(l) ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every live listener registered before the call, in order of adding.
    void Invoke(Args... args) {
        ++raising_;
        size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            if (!Live(listeners_[i])) continue;
            Fn fn = listeners_[i].fn;  // a copy: the listener may remove itself
            fn(args...);
        }
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Listener {
        Id id;
        Fn fn;
        std::shared_ptr<LifeToken> owner;
        bool owned;
        bool removed = false;
    };
    static bool Live(const Listener& l) {
        return !l.removed && l.fn && (!l.owned || (l.owner && l.owner->target));
    }
    Id Add(Fn fn, std::shared_ptr<LifeToken> owner) {
        Id id = ++nextId_;
        bool owned = owner != nullptr;
        listeners_.push_back({id, std::move(fn), std::move(owner), owned});
        return id;
    }
    void Compact() {
        if (raising_) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed || (l.owned && !(l.owner && l.owner->target)); });
    }
    std::vector<Listener> listeners_;
    Id nextId_ = 0;
    int raising_ = 0;
};

template <class... Args>
using Action = Event<Args...>;

} // namespace Engine
