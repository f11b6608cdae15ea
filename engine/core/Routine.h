#pragma once
// Cooperative tasks as C++20 coroutines. A Routine is a not-yet-started (or paused) coroutine;
// a host component runs it as a task with StartCoroutine. Copies of a Routine share one frame,
// so a routine stopped on one host can be started again and goes on where it stopped.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Component;
struct TaskState;

enum class WaitPhase { Update, EndOfFrame, FixedStep };

// What a suspended routine waits for; polled once per frame by the task runner.
struct WaitCondition {
    WaitPhase phase = WaitPhase::Update;
    std::function<bool()> ready;   // empty: resume at the next poll of `phase`
    int afterFrame = -1;           // not before a frame (fixed step, for FixedStep waits) greater than this
    std::shared_ptr<void> hold;    // released when the wait ends or the task is stopped
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitCondition wait;
        bool hasWait = false;
        std::exception_ptr error;
        std::shared_ptr<struct RoutineFrame> child;  // nested routine being awaited
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h);
    bool valid() const { return frame_ != nullptr; }
    bool done() const;
    const std::shared_ptr<struct RoutineFrame>& frame() const { return frame_; }

    // Awaiting a routine runs it nested, inside the awaiting task, until it finishes.
    bool await_ready() const noexcept { return !frame_ || done(); }
    template <class P> void await_suspend(std::coroutine_handle<P> awaiting);
    void await_resume() const noexcept {}

    // Drives the routine directly, without a host (tests, tools). Returns false when finished.
    bool MoveNext();

private:
    std::shared_ptr<struct RoutineFrame> frame_;
};

struct RoutineFrame {
    Routine::Handle handle;
    bool running = false;
    explicit RoutineFrame(Routine::Handle h) : handle(h) {}
    ~RoutineFrame() { if (handle) handle.destroy(); }
};

inline Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

template <class P> void Routine::await_suspend(std::coroutine_handle<P> awaiting) {
    awaiting.promise().child = frame_;
    awaiting.promise().hasWait = false;
}

// A running task; empty when the task has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    void Stop();
    const std::shared_ptr<TaskState>& state() const { return state_; }
    // Awaiting a task handle waits until that task has ended.
    bool await_ready() const noexcept { return !running(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const noexcept {}
private:
    std::shared_ptr<TaskState> state_;
};

namespace detail {
// Installs the wait on the awaiting routine.
template <class P> void SetWait(std::coroutine_handle<P> h, WaitCondition w) {
    h.promise().wait = std::move(w);
    h.promise().hasWait = true;
}
int CurrentFrame();
int CurrentFixedStep();
double CurrentTime();
double CurrentUnscaledTime();
} // namespace detail

// Awaitables. Each is used as `co_await Name(...)`.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h, {WaitPhase::Update, {}, detail::CurrentFrame(), nullptr});
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h, {WaitPhase::EndOfFrame, {}, -1, nullptr});
    }
    void await_resume() const noexcept {}
};

// Resumes right after the next physics step and its trigger and collision notices.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h, {WaitPhase::FixedStep, {}, detail::CurrentFixedStep(), nullptr});
    }
    void await_resume() const noexcept {}
};

// Seconds of engine (scaled) time.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        double until = detail::CurrentTime() + seconds;
        detail::SetWait(h, {WaitPhase::Update, [until] { return detail::CurrentTime() >= until; }, detail::CurrentFrame(), nullptr});
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        double until = detail::CurrentUnscaledTime() + seconds;
        detail::SetWait(h, {WaitPhase::Update, [until] { return detail::CurrentUnscaledTime() >= until; }, detail::CurrentFrame(), nullptr});
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h, {WaitPhase::Update, predicate, detail::CurrentFrame(), nullptr});
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        auto p = predicate;
        detail::SetWait(h, {WaitPhase::Update, [p] { return !p(); }, detail::CurrentFrame(), nullptr});
    }
    void await_resume() const noexcept {}
};

// A polled wait object: the task waits while KeepWaiting() answers true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

// Awaits a shared wait object; the task holds it until the wait ends.
struct WaitFor {
    std::shared_ptr<CustomYieldInstruction> instruction;
    explicit WaitFor(std::shared_ptr<CustomYieldInstruction> i) : instruction(std::move(i)) {}
    bool await_ready() const { return !instruction || !instruction->KeepWaiting(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        auto i = instruction;
        detail::SetWait(h, {WaitPhase::Update, [i] { return !i->KeepWaiting(); }, detail::CurrentFrame(), i});
    }
    void await_resume() const noexcept {}
};

template <class P> void TaskHandle::await_suspend(std::coroutine_handle<P> h) const {
    auto s = state_;
    detail::SetWait(h, {WaitPhase::Update, [s] { return !TaskHandle(s).running(); }, -1, nullptr});
}

} // namespace Engine
