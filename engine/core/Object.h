#pragma once
// Base of every engine object and the Ref<T> handle that reads as empty once its target is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void SetName(std::string value) { name_ = std::move(value); }
    int GetInstanceID() const { return instanceId_; }
    // True until Destroy has been asked for (deferred) or done.
    // False once the object has been torn down (Destroy takes effect at the end of the frame).
    bool IsAlive() const { return token_->target != nullptr; }
    bool IsDestroyRequested() const { return destroyRequested_; }
    virtual std::string_view TypeName() const { return "Object"; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    // Destroy at the end of the frame (or after `delay` seconds of engine time). Idempotent.
    // Until then the object stays usable and Refs to it still read as set.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroy at once. Use with care while the object's own callbacks run.
    static void DestroyImmediate(Object* obj);

protected:
    friend class Runtime;
    friend class GameObject;
    // Called by the runtime to tear the object down; implementations free what they own.
    virtual void DoDestroy() = 0;
    void MarkDead() { token_->target = nullptr; }

    std::string name_;
    bool destroyRequested_ = false;

private:
    int instanceId_;
    std::shared_ptr<LifeToken> token_;
};

// A checked handle: `if (ref)` is false once the target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Raw()), token_(other.TokenPtr()) {}

    void Reset(T* p = nullptr) {
        ptr_ = p;
        token_ = p ? static_cast<const Object*>(p)->Token() : nullptr;
    }
    T* Get() const { return (token_ && token_->target) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // For conversions between Ref types.
    T* Raw() const { return ptr_; }
    const std::shared_ptr<LifeToken>& TokenPtr() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

// Liveness test for raw pointers that may dangle is impossible; for Refs use the bool test.
template <class T>
bool IsAlive(const Ref<T>& r) { return static_cast<bool>(r); }

} // namespace Engine

// Gives a class its type name for object names ("MnPlayer (Singleton)") and queries.
#define ROADVEX_TYPE(T)                                                    \
public:                                                                    \
    static constexpr std::string_view StaticTypeName() { return #T; }      \
    std::string_view TypeName() const override { return #T; }              \
private:
