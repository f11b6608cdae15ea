#pragma once
// The addressable asset loader. Keys are looked up in a catalogue (assets/Addressables/
// Catalogue.json plus entries added by content), never turned into paths. Loads complete on the
// main thread at the start of the next frame, or at once when the asset is already loaded.
// Loads are reference-counted per key and type; releasing the last count frees the asset.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Scene.h"

namespace Engine {
class Cubemap;
class Material;
class Texture2D;
} // namespace Engine

namespace Engine::Assets {

struct CatalogueEntry {
    std::string key;
    std::string type;    // "Prefab", "Sprite", "Texture", "Material", "AudioClip", ...
    std::string source;  // what the type's provider reads: a prefab name, "Atlas/Sprite", ...
};
using ResourceLocation = CatalogueEntry;

// A loaded object template: instances are built from it and start inactive when it is.
struct GameObjectTemplate {
    Prefab prefab;
    bool active = true;
    void SetActive(bool on) { active = on; }
};

class Addressables {
public:
    static void AddEntry(CatalogueEntry entry);
    static bool LoadCatalogue(const std::string& resourcePath = "Addressables/Catalogue");
    // Every location registered under the key; empty for an unknown key.
    static std::vector<ResourceLocation> LocationsForKey(const std::string& key);

    // Textures and cube maps that content makes in code ("Texture" entries whose source names no
    // atlas, "Cubemap" entries): made on first load, and again after the last load was released.
    static void RegisterTexture(const std::string& source, std::function<std::shared_ptr<Texture2D>()> make);
    static void RegisterCubemap(const std::string& source, std::function<std::shared_ptr<Cubemap>()> make);
    // A scene's own material under a "Material" entry's source: loads answer this instance, so an
    // edit shows on what the scene draws, and fail once the scene has let it go. Sources nobody
    // registered name a shader, as before ("Shader" or "Shader|#rrggbb").
    static void RegisterSceneMaterial(const std::string& source, const std::shared_ptr<Material>& material);

    // Makes assets of C++ type T from catalogue entries; none means the load fails.
    template <class T>
    static void RegisterProvider(std::function<std::shared_ptr<T>(const CatalogueEntry&)> fn) {
        Providers()[std::type_index(typeid(T))] = [fn](const CatalogueEntry& e) -> std::shared_ptr<void> { return fn(e); };
    }

    template <class T> static AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
        return AsyncOperationHandle<T>(Load(key, std::type_index(typeid(T))));
    }
    template <class T> static AsyncOperationHandle<T> LoadAssetAsync(AssetReference& ref) { return ref.LoadAssetAsync<T>(); }

    static AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key, Transform* parent = nullptr);
    static AsyncOperationHandle<GameObject> InstantiateAsync(const AssetReference& ref, Transform* parent = nullptr);
    // The instance is put at this world pose before it wakes, so its Awake and first physics
    // step already see it there.
    static AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key, const Vector3& position,
                                                             const Quaternion& rotation, Transform* parent = nullptr);

    // One more count on a valid load; the returned handle is the same load.
    static OperationHandle Acquire(const OperationHandle& handle);
    static void Release(const OperationHandle& handle);
    // Releases the load whose result is this asset (one count).
    static void Release(const std::shared_ptr<void>& asset);
    // Destroys an instance made by InstantiateAsync and drops its hold on the template.
    // False for objects the loader did not make.
    static bool ReleaseInstance(GameObject* instance);
    static bool IsTrackedInstance(GameObject* instance);

    // Completes pending loads and notices instances destroyed by other means (once per frame).
    static void Update();
    static int LoadedCount();
    static void ClearCatalogue();

    using ErasedProvider = std::function<std::shared_ptr<void>(const CatalogueEntry&)>;
    static std::map<std::type_index, ErasedProvider>& Providers();
    static std::shared_ptr<OperationState> Load(const std::string& key, std::type_index type);

private:
    static void EnsureHooked();
};

template <class T> AsyncOperationHandle<T> AssetReference::LoadAssetAsync() {
    auto h = Addressables::LoadAssetAsync<T>(key_);
    *slot_ = h;
    return h;
}

} // namespace Engine::Assets
