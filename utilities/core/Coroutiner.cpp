/*
 * Lends one shared component to callers that have none: Start creates it when needed, while Stop
 * does not, since without a runner there is nothing to stop.
 */
#include "utilities/core/Coroutiner.h"

#include "engine/core/GameObject.h"

namespace Utilities {

Coroutiner* Coroutiner::GetRunner() {
    if (!runner) runner.Reset(Engine::GameObject::Create("_Coroutiner")->AddComponent<Coroutiner>());
    return runner.Get();
}

Engine::TaskHandle Coroutiner::Start(Engine::Routine routine) { return GetRunner()->StartCoroutine(std::move(routine)); }

void Coroutiner::Stop(const Engine::TaskHandle& handle) {
    if (runner) runner->StopCoroutine(handle);
}

} // namespace Utilities
