#pragma once
// One-call loads and instantiations from asset references. A reference that already holds a
// live load of its own is reused: one more count on that load, the same asset back. Callers
// release once per load.
#include <functional>
#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace Utilities {

class AddressableExtensions {
public:
    template <class T>
    static void Load(Engine::Assets::AssetReference& reference, std::function<void(std::shared_ptr<T>)> onComplete) {
        auto op = Start<T>(reference);
        op.OnCompleted([op, onComplete] { Deliver<T>(op, onComplete); });
    }

    static void Instantiate(Engine::Assets::AssetReference& reference, Engine::Transform* parent,
                            std::function<void(Engine::GameObject*)> onComplete);

    // A task not yet started; the caller runs it on a host component.
    template <class T>
    static Engine::Routine LoadRoutine(Engine::Assets::AssetReference reference, std::function<void(std::shared_ptr<T>)> onComplete) {
        auto op = Start<T>(reference);
        co_await op;
        Deliver<T>(op, onComplete);
    }
    // The name piece 2's callers use.
    template <class T>
    static Engine::Routine LoadCoroutine(Engine::Assets::AssetReference reference, std::function<void(std::shared_ptr<T>)> onComplete) {
        return LoadRoutine<T>(std::move(reference), std::move(onComplete));
    }

    // One count of the reference's own load, when its handle is valid.
    template <class T>
    static void Release(Engine::Assets::AssetReference& reference) {
        if (reference.IsValid()) Engine::Assets::Addressables::Release(reference.Handle());
    }
    static void Release(Engine::GameObject* instance);
    static void Release(const Engine::Assets::OperationHandle& operation);

private:
    template <class T>
    static Engine::Assets::AsyncOperationHandle<T> Start(Engine::Assets::AssetReference& reference) {
        if (reference.IsValid()) return Engine::Assets::AsyncOperationHandle<T>(Engine::Assets::Addressables::Acquire(reference.Handle()));
        return reference.LoadAssetAsync<T>();
    }
    template <class T>
    static void Deliver(const Engine::Assets::AsyncOperationHandle<T>& op, const std::function<void(std::shared_ptr<T>)>& onComplete) {
        if (!op.IsValid()) return;
        if (!onComplete) {
            Engine::Debug::LogError("AddressableExtensions: a load of '" + op.key() + "' has no completion action");
            return;
        }
        try {
            onComplete(op.Result());
        } catch (const std::exception& ex) {
            Engine::Debug::LogError(std::string("AddressableExtensions: completion of '") + op.key() + "' failed: " + ex.what());
        }
    }
};

} // namespace Utilities
