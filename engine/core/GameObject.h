#pragma once
// A named node of the scene: a Transform, components, a tag, a layer and an active flag.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
    ROADVEX_TYPE(GameObject)
public:
    // Creates an active object in the active scene (or under `parent`). The runtime owns it.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    // Renames the object and its components (they share the object's name).
    void SetName(std::string value) override;
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // clamped to 0..31

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named message on every component of this object that registered it.
    // Returns how many received it.
    int SendMessage(const std::string& name, const std::any& arg = {});
    int BroadcastMessage(const std::string& name, const std::any& arg = {});

    // Queries over loaded scenes (active objects only).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Runtime bookkeeping.
    void AttachComponent(std::unique_ptr<Component> c);
    void RemoveComponent(Component* c);
    void SetScene(Scene* s);
    bool deferred() const { return deferred_; }
    void SetDeferred(bool d) { deferred_ = d; }
    long long creationSeq() const { return creationSeq_; }

protected:
    void DoDestroy() override;

private:
    friend class Transform;
    explicit GameObject(std::string name);
    void RefreshActivity();  // recompute the cached hierarchy flag and fire callbacks below
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool deferred_ = false;
    long long creationSeq_ = 0;
};

namespace detail {
// Sets the runtime flags of a new component from what T overrides.
template <class T> void DescribeComponent(Component* c);
void SyncComponent(Component* c);
int ExecutionOrderOf(std::string_view typeName);
}

} // namespace Engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace detail {
template <class T> void DescribeComponent(Component* c) {
    auto& s = c->RuntimeState();
    s.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    s.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    s.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    s.hasGUI = !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
    s.hasTriggerStay = !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
    s.executionOrder = ExecutionOrderOf(c->TypeName());
}
} // namespace detail

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    detail::DescribeComponent<T>(raw);
    AttachComponent(std::move(owned));
    detail::SyncComponent(raw);
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    return out;
}

// The hierarchy searches are defined at the end of Transform.h, where Transform is complete.

} // namespace Engine
