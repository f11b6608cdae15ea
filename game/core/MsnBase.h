#pragma once
// Base of the bus listeners: a listener answers messages of `eventType` whose first value, the
// sub-type, equals its own. It registers when it comes to life (with `workDisabled`, the default,
// it then keeps hearing while hidden) and whenever enabled; it leaves the bus when disabled
// (without `workDisabled`) and when destroyed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Messenger.h"

namespace Game {

class MsnBase : public Engine::Component {
    ROADVEX_TYPE(MsnBase)
public:
    std::string eventType;
    std::string subType;
    bool workDisabled = true;
    bool isRegistered = false;

    // Adds (true) or removes (false) the member's callback under `eventType`.
    virtual void Register(bool value) = 0;
    // Calls Register only when `value` differs from `isRegistered`.
    void RegisterBase(bool value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Adds or removes this listener's method under `eventType`.
    template <class T, class... P>
    void Listen(bool value, void (T::*method)(P...)) {
        T* self = static_cast<T*>(this);
        if (value) Engine::Messenger::AddListener(eventType, self, method);
        else Engine::Messenger::RemoveListener(eventType, self, method);
    }
};

} // namespace Game
