#pragma once
// A manager that lives for the whole run: `ins` finds or creates it, and it survives scene loads.
#include "engine/core/Scene.h"
#include "utilities/core/Singleton.h"

namespace Utilities {

template <class T>
class SingletonDD : public detail::SingletonCore<T, true> {
public:
    // Creation handler: derived managers call this first when they override it.
    void Awake() override { Engine::DontDestroyOnLoad(this->gameObject()); }
};

} // namespace Utilities
