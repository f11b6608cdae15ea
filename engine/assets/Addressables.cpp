/*
 * Keeps each asset load and each instantiation as a shared operation state that handles point to,
 * and moves them from queued to done in a once-a-frame update. A request finds or creates a state
 * and queues it; the update runs the provider for the requested C++ type, then completion
 * callbacks, then builds instances from their templates. An instance holds one count on its
 * template load until it is released, destroyed or fails. All bookkeeping sits in one static block
 * without locks, so calls belong on the main thread.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlases.h"

namespace Engine::Assets {

namespace {
// Static data outlives a runtime reset, so `hook` serves as the sign of one: the frame hook owns
// the token, and the weak pointer expires when the runtime drops that hook. `loaded` is keyed by
// key and type, so one key asked for as a sprite and as a texture makes two separate loads.
// `instances` holds finished instantiations only; queued ones wait in `pending`.
struct State {
    std::vector<CatalogueEntry> catalogue;
    bool catalogueLoaded = false;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<OperationState>> loaded;
    std::vector<std::shared_ptr<OperationState>> pending;
    std::vector<std::shared_ptr<OperationState>> instances;
    int nextId = 1;
    std::weak_ptr<int> hook;
};
State& S() {
    static State s;
    return s;
}

// The callbacks are moved out first because one may release this load, which clears `completed`
// while the loop would still be walking it. The count is tested before each call, so once a
// callback drops the last count the remaining ones are not run.
void RunCompleted(const std::shared_ptr<OperationState>& s) {
    auto callbacks = std::move(s->completed);
    s->completed.clear();
    for (auto& fn : callbacks) {
        if (s->refCount <= 0) break;
        fn();
    }
}

// Ends a load whose count has reached zero. The search in `loaded` compares states rather than
// keys, so only this very load is removed. Callers pass a shared pointer of their own, as the
// erasures would otherwise drop the object being worked on.
void Free(const std::shared_ptr<OperationState>& s) {
    s->result.reset();
    s->completed.clear();
    auto& loaded = S().loaded;
    for (auto it = loaded.begin(); it != loaded.end(); ++it)
        if (it->second == s) { loaded.erase(it); break; }
    std::erase(S().pending, s);
}

// Runs the provider and records the outcome. Failure is an ordinary result: the state still
// becomes done, with a null result and a logged error, so waiting code resumes and callbacks run.
void Resolve(const std::shared_ptr<OperationState>& s) {
    const CatalogueEntry* entry = nullptr;
    for (auto& e : S().catalogue)
        if (e.key == s->key) { entry = &e; break; }
    auto& providers = Addressables::Providers();
    auto p = providers.find(s->type);
    std::shared_ptr<void> result;
    if (!entry) s->error = "Addressables: no catalogue entry for key '" + s->key + "'";
    else if (p == providers.end()) s->error = "Addressables: no provider for the type asked of '" + s->key + "'";
    else {
        try {
            result = p->second(*entry);
        } catch (const std::exception& ex) {
            s->error = "Addressables: loading '" + s->key + "' failed: " + ex.what();
        }
        // A provider reports failure by returning null; this general message is used only if an
        // exception has not already left a more exact one.
        if (!result && s->error.empty()) s->error = "Addressables: '" + s->key + "' (" + entry->type + ") could not be loaded";
    }
    s->result = result;
    s->status = result ? OperationStatus::Succeeded : OperationStatus::Failed;
    if (!result) Debug::LogError(s->error);
    s->done = true;
}

// Builds the object once its template load is done. The template may have failed or been released
// meanwhile, so its count and done flag are checked before its result is cast.
void FinishInstance(const std::shared_ptr<OperationState>& s) {
    auto tmpl = s->templateOp;
    std::shared_ptr<GameObjectTemplate> t = tmpl && tmpl->refCount > 0 && tmpl->done
        ? std::static_pointer_cast<GameObjectTemplate>(tmpl->result) : nullptr;
    if (!t) {
        s->status = OperationStatus::Failed;
        s->error = "Addressables: cannot instantiate '" + s->key + "'";
        Debug::LogError(s->error);
        s->done = true;
        // A failed instance gives its template count back here and forgets the template, so
        // releasing the failed handle later does not take a second count.
        if (tmpl) Addressables::Release(OperationHandle(tmpl));
        s->templateOp.reset();
        return;
    }
    // `parent` is a raw pointer that may dangle by the time the queued work runs; `parentRef`
    // tells whether the object still exists. If it was destroyed, the instance is made without a
    // parent.
    Transform* parent = s->parentRef ? s->parent : nullptr;
    if (s->parent && !s->parentRef) parent = nullptr;
    GameObject* go = nullptr;
    {
        // Pose and active flag are set inside the batch's scope, so they are in place before the
        // object wakes.
        ActivationBatch batch;
        go = Engine::Instantiate(t->prefab, parent);
        if (go && s->placed) {
            if (parent && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
            go->transform()->SetPositionAndRotation(s->position, s->rotation);
        }
        if (go && !t->active) go->SetActive(false);
    }
    if (go && parent) go->transform()->SetParent(parent, false);
    s->instanceObject = Ref<GameObject>(go);
    // The object itself is the result; the state keeps no ownership of it (the scene does).
    s->result = std::shared_ptr<void>(go, [](void*) {});
    s->status = go ? OperationStatus::Succeeded : OperationStatus::Failed;
    s->done = true;
    // From here the instance can be found by its object, which ReleaseInstance needs, and Update
    // can notice its destruction.
    if (go) S().instances.push_back(s);
}
} // namespace

namespace {
// What content makes in code, by type and source.
std::map<std::pair<std::type_index, std::string>, std::function<std::shared_ptr<void>()>>& Made() {
    static std::map<std::pair<std::type_index, std::string>, std::function<std::shared_ptr<void>()>> m;
    return m;
}
// Gives null both for an unregistered source and for a maker that yields nothing; IsRegistered
// tells the two apart.
template <class T> std::shared_ptr<void> MakeRegistered(const std::string& source) {
    auto it = Made().find({std::type_index(typeid(T)), source});
    return it != Made().end() && it->second ? it->second() : nullptr;
}
template <class T> bool IsRegistered(const std::string& source) { return Made().count({std::type_index(typeid(T)), source}) > 0; }
} // namespace

void Addressables::RegisterTexture(const std::string& source, std::function<std::shared_ptr<Texture2D>()> make) {
    Made()[{std::type_index(typeid(Texture2D)), source}] = std::move(make);
}

void Addressables::RegisterCubemap(const std::string& source, std::function<std::shared_ptr<Cubemap>()> make) {
    Made()[{std::type_index(typeid(Cubemap)), source}] = std::move(make);
}

// The maker holds only a weak pointer, so registering a material does not keep it alive. A load
// that succeeds does share ownership until it is released.
void Addressables::RegisterSceneMaterial(const std::string& source, const std::shared_ptr<Material>& material) {
    std::weak_ptr<Material> weak = material;
    Made()[{std::type_index(typeid(Material)), source}] = [weak]() -> std::shared_ptr<void> { return weak.lock(); };
}

// The built-in providers are installed on the first call. The map is returned by reference so that
// RegisterProvider can add a type or replace a built-in one. A provider must return a pointer to
// exactly the type it is filed under, because handles cast the erased pointer back to that type.
std::map<std::type_index, Addressables::ErasedProvider>& Addressables::Providers() {
    static std::map<std::type_index, ErasedProvider> p = [] {
        std::map<std::type_index, ErasedProvider> m;
        m[std::type_index(typeid(GameObjectTemplate))] = [](const CatalogueEntry& e) -> std::shared_ptr<void> {
            if (e.type != "Prefab") return nullptr;
            const Prefab* p = SceneManager::FindPrefab(e.source);
            if (!p) return nullptr;
            // One template is made per load, so SetActive on it affects each instance built later
            // from that load, until the last count is released.
            auto t = std::make_shared<GameObjectTemplate>();
            t->prefab = *p;
            return t;
        };
        m[std::type_index(typeid(UI::Sprite))] = [](const CatalogueEntry& e) -> std::shared_ptr<void> {
            if (e.type != "Sprite") return nullptr;
            auto sp = UI::Atlases::FindSprite(e.source);
            // The const is cast away because a shared_ptr<void> cannot hold a pointer to a const
            // object.
            return sp ? std::const_pointer_cast<UI::Sprite>(sp) : nullptr;
        };
        m[std::type_index(typeid(UI::SpriteAtlas))] = [](const CatalogueEntry& e) -> std::shared_ptr<void> {
            return e.type == "SpriteAtlas" ? UI::Atlases::Find(e.source) : nullptr;
        };
        m[std::type_index(typeid(Texture2D))] = [](const CatalogueEntry& e) -> std::shared_ptr<void> {
            if (e.type != "Texture") return nullptr;
            if (auto a = UI::Atlases::Find(e.source)) return a->texture();
            return MakeRegistered<Texture2D>(e.source);
        };
        m[std::type_index(typeid(Cubemap))] = [](const CatalogueEntry& e) -> std::shared_ptr<void> {
            return e.type == "Cubemap" ? MakeRegistered<Cubemap>(e.source) : nullptr;
        };
        // Sounds by resource path ("Audio/Click"); materials by shader name, with an optional
        // "Shader|#rrggbb" main colour.
        m[std::type_index(typeid(AudioClip))] = [](const CatalogueEntry& e) -> std::shared_ptr<void> {
            return e.type == "AudioClip" ? AudioClip::LoadResource(e.source) : nullptr;
        };
        m[std::type_index(typeid(Material))] = [](const CatalogueEntry& e) -> std::shared_ptr<void> {
            if (e.type != "Material") return nullptr;
            // A registered source never falls through to the shader lookup, even when its material
            // is gone.
            if (IsRegistered<Material>(e.source)) return MakeRegistered<Material>(e.source);
            auto bar = e.source.find('|');
            auto mat = Material::Create(e.source.substr(0, bar));
            // The colour is read only when exactly '#' and six characters follow the bar. For
            // "Lit|#ff8000" the bar is at 3 and the size is 11 = 3 + 8; the digits give 255, 128
            // and 0, so the colour is about (1, 0.5, 0). With any other suffix the part before the
            // bar still names the shader and the colour stays as created.
            if (mat && bar != std::string::npos && e.source.size() == bar + 8 && e.source[bar + 1] == '#') {
                unsigned long v = std::strtoul(e.source.c_str() + bar + 2, nullptr, 16);
                mat->SetMainColor(Color(((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1));
            }
            return mat;
        };
        return m;
    }();
    return p;
}

// Does nothing while the hook lives. After a reset, counts are zeroed before the lists are
// cleared, so handles still held elsewhere read as invalid. The catalogue is kept.
void Addressables::EnsureHooked() {
    if (!S().hook.expired()) return;
    // A runtime reset drops the objects; loads from before it are gone with them.
    for (auto& [k, s] : S().loaded) s->refCount = 0;
    for (auto& s : S().instances) s->refCount = 0;
    for (auto& s : S().pending) s->refCount = 0;
    S().loaded.clear();
    S().pending.clear();
    S().instances.clear();
    auto token = std::make_shared<int>(0);
    S().hook = token;
    Runtime::AddHook(HookPhase::FrameBegin, [token] { Addressables::Update(); }, -900);
}

// Key and type together identify an entry: a second one with the same pair replaces the first in
// place, while the same key with another type is added beside it.
void Addressables::AddEntry(CatalogueEntry entry) {
    auto& c = S().catalogue;
    for (auto& e : c)
        if (e.key == entry.key && e.type == entry.type) { e = std::move(entry); return; }
    c.push_back(std::move(entry));
}

bool Addressables::LoadCatalogue(const std::string& resourcePath) {
    // Set before reading, so a missing or malformed file is not tried again on every load. Loading
    // another path explicitly also stops the default catalogue from being read on demand.
    S().catalogueLoaded = true;
    auto json = Resources::LoadJson(resourcePath);
    if (!json || !json->is_object()) return false;
    for (auto& [key, v] : json->items()) {
        if (!v.is_object() || !v.contains("type") || !v["type"].is_string()) {
            Debug::LogWarning("Addressables: catalogue entry '" + key + "' has no type; skipped");
            continue;
        }
        // An entry without a string source uses its key as the source.
        std::string source = v.contains("source") && v["source"].is_string() ? v["source"].get<std::string>() : key;
        AddEntry({key, v["type"].get<std::string>(), source});
    }
    return true;
}

void Addressables::ClearCatalogue() {
    S().catalogue.clear();
    S().catalogueLoaded = false;
}

std::vector<ResourceLocation> Addressables::LocationsForKey(const std::string& key) {
    if (!S().catalogueLoaded) LoadCatalogue();
    std::vector<ResourceLocation> out;
    for (auto& e : S().catalogue)
        if (e.key == key) out.push_back(e);
    return out;
}

std::shared_ptr<OperationState> Addressables::Load(const std::string& key, std::type_index type) {
    EnsureHooked();
    if (!S().catalogueLoaded) LoadCatalogue();
    auto k = std::make_pair(key, type);
    // Any held load is shared, whether pending, succeeded or failed. A failed one is therefore not
    // retried until all its counts are released.
    if (auto it = S().loaded.find(k); it != S().loaded.end() && it->second->refCount > 0) {
        ++it->second->refCount;
        return it->second;
    }
    auto s = std::make_shared<OperationState>();
    s->id = S().nextId++;
    s->key = key;
    s->type = type;
    S().loaded[k] = s;
    S().pending.push_back(s);
    return s;
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const std::string& key, Transform* parent) {
    EnsureHooked();
    auto s = std::make_shared<OperationState>();
    s->id = S().nextId++;
    s->key = key;
    s->type = std::type_index(typeid(GameObject));
    s->instance = true;
    s->parent = parent;
    s->parentRef = Ref<Object>(parent);
    // This takes one count on the template. Two instances of one key share a single template load
    // with count 2, and it is freed when both are gone and nobody else holds it.
    s->templateOp = Load(key, std::type_index(typeid(GameObjectTemplate)));
    S().pending.push_back(s);
    return AsyncOperationHandle<GameObject>(s);
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const AssetReference& ref, Transform* parent) {
    return InstantiateAsync(ref.key(), parent);
}

AsyncOperationHandle<GameObject> Addressables::InstantiateAsync(const std::string& key, const Vector3& position,
                                                                const Quaternion& rotation, Transform* parent) {
    auto h = InstantiateAsync(key, parent);
    // The call above only queues the work, so the pose can still be filled in before Update builds
    // the object.
    h.state()->placed = true;
    h.state()->position = position;
    h.state()->rotation = rotation;
    return h;
}

OperationHandle Addressables::Acquire(const OperationHandle& h) {
    if (h.IsValid()) ++h.state()->refCount;
    return h;
}

// Drops one count and tears down at zero. An instance also destroys its object and passes one
// release on to its template; a plain load goes to Free. The local copy `s` keeps the state alive
// while the lists drop theirs.
void Addressables::Release(const OperationHandle& h) {
    if (!h.IsValid()) return;
    auto s = h.state();
    if (--s->refCount > 0) return;
    if (s->instance) {
        std::erase(S().instances, s);
        std::erase(S().pending, s);
        if (s->instanceObject) Object::Destroy(s->instanceObject.Get());
        if (s->templateOp) Release(OperationHandle(s->templateOp));
        s->templateOp.reset();
        s->result.reset();
        return;
    }
    Free(s);
}

void Addressables::Release(const std::shared_ptr<void>& asset) {
    if (!asset) return;
    for (auto& [k, s] : S().loaded)
        if (s->result == asset && s->refCount > 0) {
            // This may erase the map entry being visited, so the loop must end here.
            Release(OperationHandle(s));
            return;
        }
}

bool Addressables::ReleaseInstance(GameObject* go) {
    if (!go) return false;
    for (auto& s : S().instances)
        if (s->instanceObject.Get() == go) {
            auto keep = s;
            // Forces the next release to be the last, whatever counts were added through Acquire.
            // `keep` is a copy because Release erases the list element that `s` refers to.
            keep->refCount = 1;
            Release(OperationHandle(keep));
            return true;
        }
    return false;
}

bool Addressables::IsTrackedInstance(GameObject* go) {
    for (auto& s : S().instances)
        if (go && s->instanceObject.Get() == go) return true;
    return false;
}

int Addressables::LoadedCount() {
    // Loads from before a runtime reset went with it.
    if (S().hook.expired()) return 0;
    int n = 0;
    for (auto& [k, s] : S().loaded) n += (s->refCount > 0 && s->done && s->result) ? 1 : 0;
    return n;
}

void Addressables::Update() {
    EnsureHooked();
    // Instances destroyed by the game give their template count back.
    auto inst = S().instances;
    // Walks a copy, since Release removes from the real list. An empty `instanceObject` on a
    // finished instance means its object was destroyed elsewhere.
    for (auto& s : inst)
        if (!s->instanceObject && s->refCount > 0) {
            s->refCount = 1;
            Release(OperationHandle(s));
        }
    // The queue is taken whole and emptied first, so loads started by callbacks or providers below
    // wait for the next update. The counts are tested again in each loop because an earlier
    // callback may have released a later operation.
    auto batch = S().pending;
    S().pending.clear();
    // Template loads first, so instantiations queued with them finish in the same frame.
    for (auto& s : batch)
        if (!s->instance && s->refCount > 0 && !s->done) Resolve(s);
    for (auto& s : batch)
        if (!s->instance && s->refCount > 0) RunCompleted(s);
    for (auto& s : batch)
        if (s->instance && s->refCount > 0 && !s->done) {
            FinishInstance(s);
            RunCompleted(s);
        }
}

// OperationHandle and AssetReference pieces that need the loader.
const std::string& OperationHandle::key() const {
    static const std::string empty;
    return state_ ? state_->key : empty;
}

void OperationHandle::OnCompleted(std::function<void()> fn) const {
    if (!IsValid() || !fn) return;
    // A load that has finished, even by failing, runs `fn` inside this call, so callers must be
    // ready for it to run before OnCompleted returns.
    if (state_->done) { fn(); return; }
    state_->completed.push_back(std::move(fn));
}

// True when the catalogue has an entry of any type for the key. It may read the catalogue on first
// use but loads no asset, so a load can still fail afterwards.
bool AssetReference::RuntimeKeyIsValid() const { return !key_.empty() && !Addressables::LocationsForKey(key_).empty(); }

AsyncOperationHandle<GameObject> AssetReference::InstantiateAsync(Transform* parent) {
    return Addressables::InstantiateAsync(key_, parent);
}

void AssetReference::ReleaseAsset() { Addressables::Release(*slot_); }

} // namespace Engine::Assets
