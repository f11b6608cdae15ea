/*
 * Queues delayed actions by due time, then posting order, and lets Update run one at a time. Post
 * measures delays from the clock of the last Update: two actions posted at 2.0 with a delay of 0.5
 * are both due at 2.5 and take two Updates.
 */
#include "engine/sdk/SdkDispatcher.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Sdk {

namespace {
void AddFrameHook() {
    Runtime::AddHook(HookPhase::FrameBegin, [] { SdkDispatcher::Main().Update(Time::unscaledTimeAsDouble()); }, -90);
}
}

SdkDispatcher& SdkDispatcher::Main() {
    static SdkDispatcher dispatcher;
    static const bool attached = [] {
        AddFrameHook();
        Runtime::AddResetHandler([] {
            dispatcher.Clear();
            AddFrameHook();
        });
        return true;
    }();
    (void)attached;
    return dispatcher;
}

void SdkDispatcher::Post(Action action, double delaySeconds) {
    if (!action) return;
    queue_.push({now_ + (delaySeconds > 0 ? delaySeconds : 0), nextOrder_++, std::move(action)});
}

void SdkDispatcher::Post(std::weak_ptr<const void> owner, Action action, double delaySeconds) {
    if (!action) return;
    Post([owner = std::move(owner), action = std::move(action)] {
        if (!owner.expired()) action();
    }, delaySeconds);
}

bool SdkDispatcher::Update(double now) {
    if (now > now_) now_ = now;
    if (queue_.empty() || queue_.top().due > now_) return false;
    // top() is const, hence the cast; the heap compares due and order, which the move leaves
    // intact.
    Action action = std::move(const_cast<Item&>(queue_.top()).action);
    // Popped before it runs, so the action may itself call Post or Clear.
    queue_.pop();
    try {
        action();
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("Service event handler threw: ") + ex.what());
    } catch (...) {
        Debug::LogError("Service event handler threw");
    }
    return true;
}

void SdkDispatcher::Clear() {
    queue_ = {};
    now_ = 0;
}

} // namespace Engine::Sdk
