/*
 * Runs the frame loop and owns the single Impl behind it, which impl() makes on first use and
 * Reset replaces. Step moves the clocks, then runs hooks, starts, fixed steps, updates, invokes,
 * tasks, late updates and GUI in a fixed order, and leaves destroys and scene loads to the end.
 * Callbacks may add or remove components, hooks, invokes and tasks while a pass is walking them,
 * so passes use snapshots or put off changes until the walk is over. Component callbacks go
 * through CallGuarded, which logs an exception and lets the frame go on.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeImpl.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
Runtime::Impl* g_impl = nullptr;
unsigned long long g_generation = 1;
// Kept outside Impl so that handlers survive Reset, and built on first call so that registering
// from another unit's static initialiser works.
std::vector<std::function<void()>>& ResetHandlers() {
    static std::vector<std::function<void()>> h;
    return h;
}

} // namespace

void CallGuarded(const Component* c, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in ") + what + " of " + Describe(c) + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("Exception in ") + what + " of " + Describe(c));
    }
}

void Runtime::Impl::GoDormant(Component* c) {
    auto& s = c->RuntimeState();
    if (!s.live) return;
    // Cleared before the callback, so an OnDisable that leads back here returns at the check
    // above. Unregistering first also means no update list still holds the component when its code
    // runs.
    s.live = false;
    Unregister(c);
    CallGuarded(c, "OnDisable", [c] { c->OnDisable(); });
}

std::string Describe(const Component* c) {
    if (!c) return "(none)";
    std::string s = c->gameObject() ? c->gameObject()->name() : std::string("?");
    s += " (";
    s += c->TypeName();
    s += ")";
    return s;
}

namespace detail {
int CurrentFrame() { return Time::frameCount(); }
int CurrentFixedStep() { return Runtime::impl().fixedStepCount; }
double CurrentTime() { return Time::timeAsDouble(); }
double CurrentUnscaledTime() { return Time::unscaledTimeAsDouble(); }
} // namespace detail

Runtime::Impl& Runtime::impl() {
    if (!g_impl) {
        // The pointer is set before the scene is built, so a call to impl() from the scene's
        // constructor would find this instance and not start another.
        g_impl = new Impl();
        g_impl->ddol = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    }
    return *g_impl;
}

void Runtime::Reset(const RuntimeOptions& options) {
    Impl& old = impl();
    ++g_generation;
    // Tear down every object without callbacks reaching freed memory: scenes first.
    old.tasks.clear();
    old.invokes.clear();
    // Roots are copied out first so that the loop does not walk scene containers while objects are
    // being torn down.
    std::vector<GameObject*> roots;
    for (auto& s : old.scenes)
        for (auto* r : s->GetRootGameObjects()) roots.push_back(r);
    for (auto* r : old.ddol->GetRootGameObjects()) roots.push_back(r);
    for (auto* r : roots) old.TearDown(r);
    // Objects never placed in a scene (should not happen) go too.
    std::vector<GameObject*> rest;
    for (auto& [k, v] : old.objects) rest.push_back(k);
    // Tearing down one object can take others with it, so each key is looked up again before it is
    // used.
    for (auto* go : rest)
        if (old.objects.count(go)) old.TearDown(go);
    old.graveyard.clear();
    // The reference old dangles from here on; the next impl() call builds the replacement.
    delete g_impl;
    g_impl = nullptr;
    Impl& fresh = impl();
    ++g_generation;  // again: anything that hooked into the old loop during teardown hooks anew
    fresh.options = options;
    // The clocks and the scene events below are statics outside Impl, so deleting it does not
    // reset them.
    Time::time_ = Time::unscaledTime_ = Time::fixedTime_ = Time::realtime_ = 0;
    Time::deltaTime_ = Time::smoothDeltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::fixedDeltaTime_ = 0.02f;
    Time::timeScale_ = 1.0f;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
    SceneManager::sceneLoaded.RemoveAllListeners();
    SceneManager::sceneUnloaded.RemoveAllListeners();
    SceneManager::sceneBuilding.RemoveAllListeners();
    SceneManager::activeSceneChanged.RemoveAllListeners();
    // Handlers run with the new Impl and zeroed clocks in place, but before the untitled scene is
    // added.
    for (auto& h : ResetHandlers()) h();
    // A fresh untitled scene so objects made before any load have a home.
    fresh.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    fresh.activeScene = fresh.scenes.back().get();
}

void Runtime::AddResetHandler(std::function<void()> handler) { ResetHandlers().push_back(std::move(handler)); }

const RuntimeOptions& Runtime::Options() { return impl().options; }
unsigned long long Runtime::Generation() { return g_generation; }

void Runtime::SetClock(ClockMode mode, float frameInterval) {
    impl().options.clock = mode;
    impl().options.frameInterval = frameInterval;
    // Forgets the last timestamp, so the first real-time frame after a switch lasts frameInterval
    // and not the whole gap since the clock was last read.
    impl().haveLastFrame = false;
}

bool Runtime::InFrame() { return impl().inFrame; }
void Runtime::RequestQuit() { impl().quitRequested = true; }
bool Runtime::QuitRequested() { return impl().quitRequested; }

void Runtime::Quit() {
    Impl& I = impl();
    I.quitRequested = true;
    if (I.quitDone) return;
    I.Broadcast([](Component& c) { CallGuarded(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    I.quitDone = true;
}

int Runtime::AddHook(HookPhase phase, Hook hook, int order) {
    Impl& I = impl();
    int id = I.nextHookId++;
    // While hooks are running, the new one waits in pendingHooks, since inserting and sorting
    // would shift the entries being walked. Its id is valid at once, so RemoveHook works on it
    // even before it is merged.
    if (I.hookDepth > 0) {
        I.pendingHooks.push_back({id, phase, order, std::move(hook)});
        return id;
    }
    I.hooks.push_back({id, phase, order, std::move(hook)});
    // The stable sort keeps hooks of equal order in the sequence they were added.
    std::stable_sort(I.hooks.begin(), I.hooks.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto* list : {&impl().hooks, &impl().pendingHooks})
        for (auto& h : *list)
            if (h.id == id) h.removed = true;
}

void Runtime::SetExecutionOrder(std::string_view typeName, int order) { impl().executionOrder[std::string(typeName)] = order; }

int Runtime::ExecutionOrder(std::string_view typeName) {
    auto& m = impl().executionOrder;
    auto it = m.find(typeName);
    // Types without an entry count as 0, so a negative order sorts before them and a positive one
    // after.
    return it == m.end() ? 0 : it->second;
}

namespace detail {
int ExecutionOrderOf(std::string_view typeName) { return Runtime::ExecutionOrder(typeName); }
}

void Runtime::Impl::RunHooks(HookPhase phase) {
    ++hookDepth;
    size_t n = hooks.size();
    for (size_t i = 0; i < n && i < hooks.size(); ++i) {
        if (hooks[i].removed || hooks[i].phase != phase) continue;
        Hook fn = hooks[i].fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in engine hook: ") + e.what());
        }
    }
    // A nested pass leaves the sweep and the merge to the outermost one, whose loop still indexes
    // this vector.
    if (--hookDepth > 0) return;
    std::erase_if(hooks, [](auto& h) { return h.removed; });
    if (!pendingHooks.empty()) {
        for (auto& h : pendingHooks)
            if (!h.removed) hooks.push_back(std::move(h));
        pendingHooks.clear();
        std::stable_sort(hooks.begin(), hooks.end(), [](auto& a, auto& b) { return a.order < b.order; });
    }
}

void Runtime::Impl::Broadcast(const std::function<void(Component&)>& fn) {
    // Collects weak references first, so callbacks may create or destroy components: new ones are
    // not visited and destroyed ones test false. Disabled components are included, as nothing here
    // checks live.
    std::vector<Ref<Component>> all;
    for (auto& [go, owned] : objects)
        for (auto& c : go->components()) all.emplace_back(c.get());
    for (auto& r : all)
        if (r) fn(*r);
}

void Runtime::SetApplicationPaused(bool paused) {
    impl().Broadcast([paused](Component& c) { CallGuarded(&c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void Runtime::Impl::RunList(std::vector<Entry>& list, const char* what, void (Component::*fn)()) {
    // While listDepth is above zero, Register queues components and Unregister only blanks entries
    // within a frame, so the indices stay valid. A component that had already started and is
    // enabled again during Update joins the lists after that pass, and can get LateUpdate in the
    // same frame.
    ++listDepth;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].c;
        if (!c) continue;
        auto& s = c->RuntimeState();
        // A live component whose Start has not run yet is passed over.
        if (!s.live || !s.started) continue;
        CallGuarded(c, what, [&] { (c->*fn)(); });
    }
    --listDepth;
    std::erase_if(list, [](auto& e) { return e.c == nullptr; });
    FlushPendingRegistrations();
}

bool Runtime::Step() {
    Impl& I = impl();
    if (I.quitDone) return false;
    I.inFrame = true;

    // Clocks.
    float dt;
    if (I.options.clock == ClockMode::Virtual) {
        dt = I.options.frameInterval;
    } else {
        auto now = std::chrono::steady_clock::now();
        int target = Application::targetFrameRate();
        if (I.haveLastFrame && target > 0) {
            auto want = I.lastFrame + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / target));
            if (now < want) {
                std::this_thread::sleep_until(want);
                now = std::chrono::steady_clock::now();
            }
        }
        dt = I.haveLastFrame ? std::chrono::duration<float>(now - I.lastFrame).count() : I.options.frameInterval;
        I.lastFrame = now;
        I.haveLastFrame = true;
    }
    // Real time takes the full interval; the unscaled and scaled clocks below take the clamped
    // one.
    Time::realtime_ += dt;
    if (dt > Time::maximumDeltaTime_) dt = Time::maximumDeltaTime_;  // a long frame is clamped
    Time::unscaledDeltaTime_ = dt;
    Time::unscaledTime_ += dt;
    Time::deltaTime_ = dt * Time::timeScale_;
    // Moves a fifth of the way to the new value each frame: from 0.020 with a delta of 0.030 it
    // becomes 0.022. The first frame has no history and takes the delta as it is.
    Time::smoothDeltaTime_ = Time::frameCount_ == 0 ? Time::deltaTime_ : Time::smoothDeltaTime_ + (Time::deltaTime_ - Time::smoothDeltaTime_) * 0.2f;
    Time::time_ += Time::deltaTime_;
    ++Time::frameCount_;

    I.RunHooks(HookPhase::FrameBegin);
    // Start runs before the first FixedUpdate and Update of a component.
    I.RunPendingStarts();

    // Fixed steps on scaled time, capped per frame.
    I.fixedAccumulator += Time::deltaTime_;
    int steps = 0;
    // Whole steps are taken from the saved-up scaled time and the rest carries over: 0.05 s with a
    // step of 0.02 gives two steps and leaves 0.01. The small tolerance lets a sum that rounding
    // left just short of a step still count.
    while (I.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime_ && steps < I.options.maxFixedStepsPerFrame) {
        Time::inFixedStep_ = true;
        Time::fixedTime_ += Time::fixedDeltaTime_;
        I.RunList(I.fixedUpdates, "FixedUpdate", &Component::FixedUpdate);
        I.RunHooks(HookPhase::FixedStep);
        // Counted before the tasks run, because a FixedStep wait stores the count at which it was
        // made and needs a greater one. A wait made in this step's FixedUpdate therefore ends in
        // this step, and one made by a task resumed below ends in the next.
        ++I.fixedStepCount;
        I.RunTasks(WaitPhase::FixedStep);
        Time::inFixedStep_ = false;
        I.fixedAccumulator -= Time::fixedDeltaTime_;
        ++steps;
    }
    // If the cap was reached with more than a step left over, the backlog is dropped so that it
    // cannot pile up over slow frames. With a cap of 4 and 0.12 s at 0.02, four steps leave 0.04,
    // which is discarded.
    if (steps == I.options.maxFixedStepsPerFrame && I.fixedAccumulator > Time::fixedDeltaTime_) I.fixedAccumulator = 0;

    // A second round, so components that appeared during the fixed steps start before this frame's
    // updates.
    I.RunPendingStarts();
    I.RunList(I.updates, "Update", &Component::Update);
    I.RunInvokes();
    I.RunTasks(WaitPhase::Update);
    I.RunHooks(HookPhase::Animation);
    I.RunList(I.lateUpdates, "LateUpdate", &Component::LateUpdate);
    I.RunHooks(HookPhase::Render);
    I.RunList(I.guis, "OnGUI", &Component::OnGUI);
    I.RunHooks(HookPhase::GUI);
    I.RunTasks(WaitPhase::EndOfFrame);
    I.RunHooks(HookPhase::FrameEnd);
    I.ProcessDestroys();
    I.ProcessSceneLoads();
    // Emptied only here, when no list, invoke or task pass of this frame is still running.
    I.graveyard.clear();
    I.inFrame = false;

    // A quit request takes effect only after the frame has run to its end.
    if (I.quitRequested && !I.quitDone) {
        I.Broadcast([](Component& c) { CallGuarded(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
        I.quitDone = true;
        return false;
    }
    return true;
}

int Runtime::Run(int frames) {
    // A negative count runs until Step answers false. The frame that ends the loop that way is not
    // counted.
    int n = 0;
    while ((frames < 0 || n < frames) && Step()) ++n;
    return n;
}

void Runtime::Advance(float seconds) {
    // The small allowance stops rounding from adding a frame: 0.1 s at 0.02 per frame should end
    // after five frames even if the sum falls a hair short.
    double until = Time::unscaledTime_ + seconds - 1e-6;
    while (Time::unscaledTime_ < until && Step()) {
    }
}

void Runtime::Impl::RunPendingStarts() {
        // The list is moved out first, so components queued by a Start call wait for the next
        // round and do not disturb this loop.
        auto pending = std::move(pendingStart);
        pendingStart.clear();
        for (auto& r : pending) {
            Component* c = r.Get();
            if (!c) continue;
            auto& s = c->RuntimeState();
            if (s.started) continue;
            if (!s.live) {
                pendingStart.push_back(r);  // starts when it is enabled again
                continue;
            }
            // Set before the call, so a Start that throws is not tried again.
            s.started = true;
            CallGuarded(c, "Start", [&] { c->Start(); });
        }
    }

// Update lists are kept sorted by (execution order, registration sequence).
void Runtime::Impl::Register(Component* c) {
    auto& s = c->RuntimeState();
    // The number is given once and kept, so a component that is disabled and enabled again returns
    // to its old place among those of equal order.
    if (s.seq == 0) s.seq = ++seq;
    if (listDepth > 0) {
        pendingRegister.emplace_back(c);
        return;
    }
    InsertIntoLists(c);
}

void Runtime::Impl::FlushPendingRegistrations() {
    if (listDepth > 0 || pendingRegister.empty()) return;
    auto pending = std::move(pendingRegister);
    pendingRegister.clear();
    for (auto& r : pending)
        if (r && r->RuntimeState().live) InsertIntoLists(r.Get());
}

void Runtime::Impl::InsertIntoLists(Component* c) {
    auto& s = c->RuntimeState();
    if (s.listed) return;
    s.listed = true;
    // Uses the order stored in the component's state; a later SetExecutionOrder changes the table
    // but does not move entries already listed.
    Entry e{s.executionOrder, s.seq, c};
    auto insert = [&](std::vector<Entry>& list) {
        auto it = std::lower_bound(list.begin(), list.end(), e, [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        });
        list.insert(it, e);
    };
    if (s.hasUpdate) insert(updates);
    if (s.hasLateUpdate) insert(lateUpdates);
    if (s.hasFixedUpdate) insert(fixedUpdates);
    if (s.hasGUI) insert(guis);
}

void Runtime::Impl::Unregister(Component* c) {
    // Lets InsertIntoLists accept the component again when it is next enabled.
    c->RuntimeState().listed = false;
    for (auto* list : {&updates, &lateUpdates, &fixedUpdates, &guis})
        for (auto& e : *list)
            if (e.c == c) e.c = nullptr;
    // Within a frame the blanked entries stay until RunList sweeps them, because erasing here
    // could shift a list that is being walked.
    if (!inFrame)
        for (auto* list : {&updates, &lateUpdates, &fixedUpdates, &guis})
            std::erase_if(*list, [](auto& e) { return e.c == nullptr; });
}

// Named calls.
void Runtime::Impl::RunInvokes() {
    double now = Time::time_;
    // Calls scheduled during this pass lie past n and wait for the next one.
    size_t n = invokes.size();
    for (size_t i = 0; i < n && i < invokes.size(); ++i) {
        auto& e = invokes[i];
        if (e.cancelled) continue;
        if (!e.host) {
            e.cancelled = true;
            continue;
        }
        if (now + 1e-9 < e.next) continue;
        // Host, name and function are copied because the call may schedule more invokes, and a
        // growing vector would leave e dangling.
        Component* host = e.host.Get();
        std::string name = e.name;
        auto fn = e.fn;
        if (e.repeating) {
            // Counts from the due time and not from now, so late frames cause no drift. An entry
            // fires at most once per pass: due at 1.0 with a rate of 0.1, it fires once at 1.5 and
            // is next due at 1.1, catching up one call per frame.
            e.next += std::max(e.rate, 0.0001f);
        } else {
            // Marked before the call; if the call schedules itself again, that is a new entry.
            e.cancelled = true;
        }
        CallGuarded(host, "invoked call", [&] {
            if (fn) {
                fn();
            } else if (!host->CallMessage(name)) {
                Debug::LogWarning("Trying to Invoke method: " + std::string(host->TypeName()) + "." + name + " couldn't be called.");
            }
        });
    }
    std::erase_if(invokes, [](auto& e) { return e.cancelled; });
}

// Tasks.
void Runtime::Impl::ClearTask(TaskState& t) {
    t.stopped = true;
    // Clearing the stack could destroy the coroutine frame whose code is running right now.
    if (t.executing) return;  // cleared by the runner once the resumed routine yields
    t.stack.clear();
    t.finished = true;
}

void Runtime::Impl::StepTask(TaskState& t, WaitPhase phase) {
    if (t.finished) return;
    if (t.stopped || !t.host) {
        ClearTask(t);
        return;
    }
    t.executing = true;
    // The stack holds nested routines with the innermost on top. Each turn either pops a finished
    // routine, pushes an awaited child, or resumes the top one, until a wait is not yet met. A
    // parent awaiting a child that finishes at once goes on in the same step without losing a
    // frame.
    while (!t.stack.empty() && !t.stopped) {
        // This copy keeps the frame, and with it the promise p, alive even if the stack lets go of
        // it.
        auto frame = t.stack.back();
        auto& p = frame->handle.promise();
        if (frame->handle.done()) {
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& e) {
                    Debug::LogError("Exception in task of " + Describe(t.host.Get()) + ": " + e.what());
                } catch (...) {
                    Debug::LogError("Exception in task of " + Describe(t.host.Get()));
                }
                p.error = nullptr;
                // An exception in a nested routine ends the whole task; it is logged here and not
                // passed on to the awaiting parent.
                t.stopped = true;
                break;
            }
            t.stack.pop_back();
            continue;  // the parent goes on in the same step
        }
        if (p.child) {
            auto child = std::move(p.child);
            p.child = nullptr;
            // A child that has already finished is not pushed, and the parent is resumed below.
            if (!child->handle.done() && !child->running) {
                t.stack.push_back(child);
                continue;
            }
        } else if (p.hasWait) {
            const auto& w = p.wait;
            if (w.phase != phase) break;
            if (phase == WaitPhase::FixedStep) {
                // A wait made in step or frame 10 stores 10 and is first ready at 11, which stops
                // a routine from looping within one pass.
                if (fixedStepCount <= w.afterFrame) break;
            } else if (w.afterFrame >= 0 && Time::frameCount_ <= w.afterFrame) break;
            if (w.ready && !w.ready()) break;
            // Cleared before resuming, because the routine may install its next wait while it
            // runs. Resetting wait also releases whatever hold kept alive.
            p.hasWait = false;
            p.wait = {};
        }
        if (frame->running) break;  // the same routine is already running in another task
        frame->running = true;
        frame->handle.resume();
        frame->running = false;
        // An end-of-frame wait made during the end-of-frame pass means the next frame's end,
        // not another turn of this loop.
        if (phase == WaitPhase::EndOfFrame && p.hasWait && p.wait.phase == WaitPhase::EndOfFrame && p.wait.afterFrame < 0)
            p.wait.afterFrame = Time::frameCount_;
    }
    t.executing = false;
    if (t.stopped || t.stack.empty()) {
        t.stack.clear();
        t.finished = true;
    }
}

void Runtime::Impl::RunTasks(WaitPhase phase) {
    // Tasks added while this pass runs are not stepped by it, and the copied pointer keeps a task
    // alive while it is being stepped.
    size_t n = tasks.size();
    for (size_t i = 0; i < n && i < tasks.size(); ++i) {
        auto t = tasks[i];
        StepTask(*t, phase);
    }
    std::erase_if(tasks, [](auto& t) { return t->finished; });
}

// Activation batches.
ActivationBatch::ActivationBatch() { ++Runtime::impl().batchDepth; }

ActivationBatch::~ActivationBatch() {
    auto& I = Runtime::impl();
    // Only the outermost batch applies the deferred work.
    if (--I.batchDepth > 0) return;
    auto objs = std::move(I.batchObjects);
    I.batchObjects.clear();
    // Deferral is lifted on the whole batch before any component is synced, so callbacks set off
    // by the second loop find no object of this batch still deferred.
    for (auto& r : objs)
        if (r) r->SetDeferred(false);
    // The reference and the component count are tested on each turn, since syncing one component
    // may destroy the object or add components to it.
    for (auto& r : objs)
        for (size_t i = 0; r && i < r->components().size(); ++i) detail::SyncComponent(r->components()[i].get());
}

bool ActivationBatch::Open() { return Runtime::impl().batchDepth > 0; }

} // namespace Engine
