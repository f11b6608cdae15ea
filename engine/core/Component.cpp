/*
 * Moves components through their lifecycle and manages the tasks, named calls and messages they
 * host. SyncComponent compares what a component should be with its live flag and fires the
 * callbacks for the difference, so enabling and activity changes both end there. Tasks and named
 * calls sit in lists of the runtime and point back to their host, while messages sit in the
 * component itself.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RuntimeImpl.h"
#include "engine/core/Time.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Needs an attached object: gameObject_ is null until AttachComponent sets it, and unlike
// transform() this does not check.
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::SyncComponent(this);
}

// Reads the live flag, so it stays false for an enabled component whose object is inactive or
// still deferred.
bool Component::isActiveAndEnabled() const { return state_.live; }

void Component::DoDestroy() {}

namespace detail {

// Brings a component's callbacks in line with its object's activity and its enabled flag.
void SyncComponent(Component* c) {
    if (!c || !c->IsAlive()) return;
    GameObject* go = c->gameObject();
    // Objects made in an open activation batch get no callbacks while their deferred flag is set.
    if (!go || go->deferred()) return;
    auto& I = Runtime::impl();
    auto& s = c->RuntimeState();
    // Callbacks below may destroy the component, so self is tested before c is used again.
    Ref<Component> self(c);
    bool active = go->activeInHierarchy() && !c->IsDestroyRequested();
    if (active && !s.awoken) {
        s.awoken = true;
        CallGuarded(c, "Awake", [c] { c->Awake(); });
        if (!self) return;
        // Awake may have deactivated the object or asked for its destruction, so the earlier
        // answer is stale.
        active = go->activeInHierarchy() && !c->IsDestroyRequested();
    }
    bool want = active && s.awoken && c->enabled() && !c->IsDestroyRequested();
    if (want && !s.live) {
        // Set before OnEnable runs: if OnEnable disables the component, the nested SyncComponent
        // sees it live and takes the GoDormant branch.
        s.live = true;
        s.enabledFrame = Time::frameCount();
        I.Register(c);
        // Re-enabling a component that has already started does not queue Start again.
        if (!s.started) I.pendingStart.emplace_back(c);
        CallGuarded(c, "OnEnable", [c] { c->OnEnable(); });
    } else if (!want && s.live) {
        I.GoDormant(c);
    }
    // Tasks end with their host's activity (not with the component's enabled flag).
    if (self && !go->activeInHierarchy()) c->StopAllCoroutines();
}

} // namespace detail

void Runtime::Impl::TearDownComponent(Component* c, bool fromObject) {
    if (!c->IsAlive()) return;
    // Set before any callback, so a SyncComponent call made from OnDisable or OnDestroy cannot
    // bring the component back to life.
    c->destroyRequested_ = true;
    GoDormant(c);
    c->StopAllCoroutines();
    // OnDestroy pairs with Awake: a component that never awoke is not told.
    if (c->RuntimeState().awoken) CallGuarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->DoDestroy();
    c->MarkDead();
    // Comes last because it hands ownership to the graveyard. With fromObject set, the component
    // stays in its object's list.
    if (!fromObject && c->gameObject()) c->gameObject()->RemoveComponent(c);
}

// Returns an empty handle when the routine is invalid or the host is inactive. The enabled flag is
// not consulted, so a disabled component on an active object can still start tasks.
TaskHandle Component::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive!");
        return {};
    }
    auto& I = Runtime::impl();
    auto t = std::make_shared<TaskState>();
    t->host = Ref<Component>(this);
    t->stack.push_back(routine.frame());
    // Listed before the first step, so a StopAllCoroutines call made inside that step finds this
    // task too.
    I.tasks.push_back(t);
    // The routine runs up to its first wait inside this call.
    I.StepTask(*t, WaitPhase::Update);
    return TaskHandle(t);
}

void Component::StopCoroutine(const TaskHandle& handle) {
    if (!handle.state()) return;
    // A handle whose task belongs to another host, or to one already gone, is ignored.
    if (handle.state()->host.Get() != this) return;
    Runtime::impl().ClearTask(*handle.state());
}

void Component::StopAllCoroutines() {
    auto& I = Runtime::impl();
    for (auto& t : I.tasks)
        if (!t->finished && t->host.Get() == this) I.ClearTask(*t);
}

bool TaskHandle::running() const { return state_ && !state_->finished && !state_->stopped; }

void TaskHandle::Stop() {
    if (state_) Runtime::impl().ClearTask(*state_);
}

Routine::Routine(Handle h) : frame_(std::make_shared<RoutineFrame>(h)) {}

bool Routine::done() const { return !frame_ || frame_->handle.done(); }

bool Routine::MoveNext() {
    // A host-free driver: resumes nested routines depth-first, ignoring waits.
    if (!frame_) return false;
    std::vector<std::shared_ptr<RoutineFrame>> stack{frame_};
    while (!stack.empty()) {
        auto f = stack.back();
        auto& p = f->handle.promise();
        if (f->handle.done()) {
            stack.pop_back();
            continue;
        }
        if (p.child) {
            stack.push_back(p.child);
            p.child = nullptr;
            continue;
        }
        // Cleared before resuming, so the test below sees only a wait set by this step.
        p.hasWait = false;
        f->handle.resume();
        if (!f->handle.done() && (p.hasWait || p.child)) {
            if (p.child) continue;
            return true;
        }
    }
    return !frame_->handle.done();
}

// Named calls.
namespace {
// Cancels first, so one call at most is pending per host and name. The due time is absolute: at
// time 3.0 a delay of 1.5 gives 4.5. The overloads without a function pass a null fn and leave
// only the name.
void Schedule(Component* host, const std::string& name, std::function<void()> fn, float delay, float rate, bool repeating) {
    host->CancelInvoke(name);
    Runtime::impl().invokes.push_back({Ref<Component>(host), name, std::move(fn), Time::timeAsDouble() + delay, rate, repeating});
}
} // namespace

void Component::Invoke(const std::string& name, float delay) { Schedule(this, name, nullptr, delay, 0, false); }
void Component::Invoke(const std::string& name, std::function<void()> fn, float delay) { Schedule(this, name, std::move(fn), delay, 0, false); }
void Component::InvokeRepeating(const std::string& name, float delay, float rate) { Schedule(this, name, nullptr, delay, rate, true); }
void Component::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate) {
    Schedule(this, name, std::move(fn), delay, rate, true);
}

void Component::CancelInvoke(const std::string& name) {
    // Entries are marked, not erased, so the list does not shift under a caller that is walking
    // it. IsInvoking skips marked entries.
    for (auto& e : Runtime::impl().invokes)
        if (e.host.Get() == this && e.name == name) e.cancelled = true;
}

void Component::CancelInvoke() {
    for (auto& e : Runtime::impl().invokes)
        if (e.host.Get() == this) e.cancelled = true;
}

bool Component::IsInvoking(const std::string& name) const {
    for (auto& e : Runtime::impl().invokes)
        if (!e.cancelled && e.host.Get() == this && e.name == name) return true;
    return false;
}

bool Component::IsInvoking() const {
    for (auto& e : Runtime::impl().invokes)
        if (!e.cancelled && e.host.Get() == this) return true;
    return false;
}

void Component::RegisterMessage(const std::string& name, std::function<void()> fn) {
    RegisterMessageWithArg(name, [fn = std::move(fn)](const std::any&) { fn(); });
}

// Registering a name again replaces its handler in place, so names stay unique and CallMessage can
// stop at the first match.
void Component::RegisterMessageWithArg(const std::string& name, Message fn) {
    for (auto& m : messages_)
        if (m.first == name) {
            m.second = std::move(fn);
            return;
        }
    messages_.emplace_back(name, std::move(fn));
}

bool Component::HasMessage(const std::string& name) const {
    return std::any_of(messages_.begin(), messages_.end(), [&](auto& m) { return m.first == name; });
}

bool Component::CallMessage(const std::string& name, const std::any& arg) {
    for (auto& m : messages_)
        if (m.first == name) {
            // Called through a copy, because the handler may register messages itself, which could
            // overwrite the running function or move the vector's storage.
            auto fn = m.second;
            fn(arg);
            return true;
        }
    return false;
}

} // namespace Engine
