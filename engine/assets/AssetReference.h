#pragma once
// A key into the asset catalogue plus one handle slot: the handle of the last load started
// through this reference. Copies share the slot, as every holder of a reference does.
#include <memory>
#include <string>

#include "engine/assets/AsyncOperationHandle.h"

namespace Engine::Assets {

class AssetReference {
public:
    AssetReference() : slot_(std::make_shared<OperationHandle>()) {}
    explicit AssetReference(std::string key) : key_(std::move(key)), slot_(std::make_shared<OperationHandle>()) {}

    const std::string& key() const { return key_; }
    bool RuntimeKeyIsValid() const;
    // The reference's own handle slot (may be invalid).
    const OperationHandle& Handle() const { return *slot_; }
    bool IsValid() const { return slot_->IsValid(); }
    bool IsDone() const { return slot_->IsDone(); }

    // Starts a load through the reference and stores its handle in the slot.
    template <class T> AsyncOperationHandle<T> LoadAssetAsync();
    // Creates an instance under `parent`; the instance is tracked by the loader, not the slot.
    AsyncOperationHandle<GameObject> InstantiateAsync(Transform* parent = nullptr);
    // Releases the slot's handle once, when valid.
    void ReleaseAsset();

private:
    std::string key_;
    std::shared_ptr<OperationHandle> slot_;
};

} // namespace Engine::Assets
