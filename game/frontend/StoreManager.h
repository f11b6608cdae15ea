#pragma once
// The in-app store's selection, as far as the core's lookup needs it: the store the player has
// opened. The store screens fill in the rest.
#include <memory>
#include <typeinfo>

namespace Game {

class StoreBase {
public:
    virtual ~StoreBase() = default;
};

class StoreManager {
public:
    static inline std::shared_ptr<StoreBase> selectedStore;

    // The selected store as a T; nothing when none is selected. A selected store of another
    // type is a caller's mistake and throws std::bad_cast rather than passing for "none".
    template <class T>
    static std::shared_ptr<T> GetStore() {
        if (!selectedStore) return nullptr;
        auto store = std::dynamic_pointer_cast<T>(selectedStore);
        if (!store) throw std::bad_cast();
        return store;
    }
};

} // namespace Game
