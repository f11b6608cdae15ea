#pragma once
// The service adapters live in the first scene and survive loads. A scene that is loaded again
// brings a second copy: that one removes itself so the first keeps its state.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Services {

// Call from Awake. False when `me` is a later copy (already on its way out).
template <class T>
bool KeepFirst(T* me, Engine::Ref<T>& first) {
    if (first && first.Get() != me) {
        Engine::Object::Destroy(me->gameObject());
        return false;
    }
    first.Reset(me);
    Engine::DontDestroyOnLoad(me->gameObject());
    return true;
}

} // namespace Services
