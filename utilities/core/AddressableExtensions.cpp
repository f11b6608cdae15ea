/*
 * Creates objects from asset references and hands them to a plain callback, then gives instances
 * and handles back to the loader. The completion lambda carries the handle, checks it and passes
 * the created object on; a std::exception from the caller's action ends there as a log line.
 */
#include "utilities/core/AddressableExtensions.h"

#include "engine/core/GameObject.h"

namespace Utilities {

using Engine::Assets::Addressables;

void AddressableExtensions::Instantiate(Engine::Assets::AssetReference& reference, Engine::Transform* parent,
                                        std::function<void(Engine::GameObject*)> onComplete) {
    // Instances are tracked by the loader, so the reference's own load slot stays with its loader.
    auto op = Addressables::InstantiateAsync(reference, parent);
    // op is captured by value, so the handle still exists when completion runs after Instantiate
    // has returned.
    op.OnCompleted([op, onComplete] {
        if (!op.IsValid()) return;
        if (!onComplete) {
            Engine::Debug::LogError("AddressableExtensions: an instantiation of '" + op.key() + "' has no completion action");
            return;
        }
        try {
            onComplete(op.Result().get());
        } catch (const std::exception& ex) {
            Engine::Debug::LogError(std::string("AddressableExtensions: completion of '") + op.key() + "' failed: " + ex.what());
        }
    });
}

void AddressableExtensions::Release(Engine::GameObject* instance) {
    // Null is tested first, so IsAlive is not called through a null pointer.
    if (!instance || !instance->IsAlive()) return;
    Addressables::ReleaseInstance(instance);
}

void AddressableExtensions::Release(const Engine::Assets::OperationHandle& operation) {
    if (operation.IsValid()) Addressables::Release(operation);
}

} // namespace Utilities
