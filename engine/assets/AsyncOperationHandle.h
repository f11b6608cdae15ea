#pragma once
// A handle to one load of the asset loader. Valid while the load's count is above zero; once the
// count falls to zero the asset is freed and every copy of the handle reads invalid.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine { class GameObject; class Transform; }

namespace Engine::Assets {

enum class OperationStatus { None, Succeeded, Failed };

struct OperationState {
    int id = 0;
    std::string key;
    std::type_index type = typeid(void);
    int refCount = 1;
    bool done = false;
    OperationStatus status = OperationStatus::None;
    std::shared_ptr<void> result;
    std::string error;
    bool instance = false;                       // an instantiation: result is the object
    Ref<GameObject> instanceObject;
    std::shared_ptr<OperationState> templateOp;  // the template load an instance holds
    Transform* parent = nullptr;
    Ref<Object> parentRef;
    bool placed = false;  // an instance with a world pose, set before it wakes
    Vector3 position;
    Quaternion rotation;
    std::vector<std::function<void()>> completed;
};

class OperationHandle {
public:
    OperationHandle() = default;
    explicit OperationHandle(std::shared_ptr<OperationState> s) : state_(std::move(s)) {}
    bool IsValid() const { return state_ && state_->refCount > 0; }
    bool IsDone() const { return IsValid() && state_->done; }
    OperationStatus Status() const { return IsValid() ? state_->status : OperationStatus::None; }
    const std::string& key() const;
    int ReferenceCount() const { return state_ ? state_->refCount : 0; }
    const std::shared_ptr<OperationState>& state() const { return state_; }
    bool operator==(const OperationHandle& o) const { return state_ == o.state_; }

    // Runs `fn` when the load completes, or at once when it already has. Not run once invalid.
    void OnCompleted(std::function<void()> fn) const;

    // co_await handle: resumes when the load has completed or the handle became invalid.
    bool await_ready() const noexcept { return !IsValid() || state_->done; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        auto s = state_;
        detail::SetWait(h, {WaitPhase::Update, [s] { return s->refCount <= 0 || s->done; }, -1, nullptr});
    }
    void await_resume() const noexcept {}

protected:
    std::shared_ptr<OperationState> state_;
};

template <class T>
class AsyncOperationHandle : public OperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<OperationState> s) : OperationHandle(std::move(s)) {}
    explicit AsyncOperationHandle(const OperationHandle& h) : OperationHandle(h.state()) {}
    // The loaded asset, or none (pending, failed, freed or of another type).
    std::shared_ptr<T> Result() const {
        if (!IsDone() || state_->type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(state_->result);
    }
};

} // namespace Engine::Assets
