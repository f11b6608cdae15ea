#pragma once
// Base of all behaviour on a GameObject: lifecycle callbacks, tasks, named calls and messages.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
    ROADVEX_TYPE(Component)
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Lifecycle, called by the runtime in frame order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // Immediate-mode overlay pass, drawn in front of everything.
    virtual void OnGUI() {}

    // Physics notices, raised by the physics world on the components of the object concerned.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Pointer notices for the object's collider, from a main-camera ray at the pointer each frame:
    // pressed on it, released (after a press on it), released over it where it was pressed,
    // entered, every frame while over it, every frame while held after a press on it, left.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseExit() {}

    // Cooperative tasks hosted here; they end when the object is deactivated or destroyed.
    TaskHandle StartCoroutine(Routine routine);
    void StopCoroutine(const TaskHandle& handle);
    void StopAllCoroutines();

    // Named calls keyed by (this, name); scheduling again replaces the pending call.
    // They fire while the host is inactive or disabled and die with it.
    void Invoke(const std::string& name, float delay);
    void Invoke(const std::string& name, std::function<void()> fn, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Methods callable by name (SendMessage, Invoke by name). Argument may be empty.
    using Message = std::function<void(const std::any&)>;
    void RegisterMessage(const std::string& name, std::function<void()> fn);
    void RegisterMessageWithArg(const std::string& name, Message fn);
    bool HasMessage(const std::string& name) const;
    bool CallMessage(const std::string& name, const std::any& arg = {});

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runtime bookkeeping (public for the runtime's use only).
    struct State {
        bool awoken = false;
        bool live = false;       // OnEnable called and not yet OnDisable
        bool listed = false;     // present in the runtime's update lists
        bool started = false;
        bool hasUpdate = false, hasLateUpdate = false, hasFixedUpdate = false, hasGUI = false;
        bool hasTriggerStay = false;  // the physics world tells "stay" only to those that listen
        int executionOrder = 0;
        long long seq = 0;
        int enabledFrame = -1;
    };
    State& RuntimeState() { return state_; }

protected:
    void DoDestroy() override;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    State state_;
    std::vector<std::pair<std::string, Message>> messages_;
};

} // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent(bool inc) const { return gameObject_->GetComponentInParent<T>(inc); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return gameObject_->GetComponentsInChildren<T>(inc); }
} // namespace Engine
