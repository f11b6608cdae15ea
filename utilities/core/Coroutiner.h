#pragma once
// Runs routines for code that has no component of its own, on a hidden "_Coroutiner" object.
// The object belongs to the scene: a scene change stops its routines and the next Start makes
// a fresh one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Utilities {

class Coroutiner : public Engine::Component {
    ROADVEX_TYPE(Coroutiner)
public:
    static Engine::TaskHandle Start(Engine::Routine routine);
    static void Stop(const Engine::TaskHandle& handle);
    static Coroutiner* GetRunner();

    void OnDestroy() override { StopAllCoroutines(); }

private:
    static inline Engine::Ref<Coroutiner> runner;
};

} // namespace Utilities
