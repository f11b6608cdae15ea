/*
 * Gives objects their identity and life token, and carries out their destruction. Destroy puts an
 * object in a timed list or a queue, ProcessDestroys moves what is due from list to queue and
 * drains it, and TearDown picks the routine by type. DestroyImmediate goes straight to TearDown.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/RuntimeImpl.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId++), token_(std::make_shared<LifeToken>()) { token_->target = this; }

// Refs share the token and can outlive the object, so they read empty from here on.
Object::~Object() { token_->target = nullptr; }

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive() || obj->destroyRequested_) return;
    auto& I = Runtime::impl();
    if (delay > 0) {
        // The request flag stays unset, so a plain Destroy can still come before the delay runs
        // out.
        I.delayedDestroys.emplace_back(Ref<Object>(obj), Time::timeAsDouble() + delay);
        return;
    }
    obj->destroyRequested_ = true;
    I.destroyQueue.emplace_back(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    // Makes a Destroy call from the object's own callbacks do nothing.
    obj->destroyRequested_ = true;
    Runtime::impl().TearDown(obj);
}

void Runtime::Impl::ProcessDestroys() {
    double now = Time::timeAsDouble();
    for (auto& [ref, when] : delayedDestroys)
        if (ref && now + 1e-9 >= when) {
            Object* o = ref.Get();
            // Emptied to mark the entry for the erase below, which also drops objects that died
            // early.
            ref = nullptr;
            Object::Destroy(o);
        }
    std::erase_if(delayedDestroys, [](auto& e) { return !e.first; });
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!destroyQueue.empty()) {
        // Taken out whole, so callbacks can queue more without disturbing this loop.
        auto q = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& r : q)
            if (r) TearDown(r.Get());
    }
}

void Runtime::Impl::TearDown(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        TearDownGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            TearDownGameObject(c->gameObject());  // a transform goes with its object
        } else {
            TearDownComponent(c, false);
        }
    } else {
        obj->DoDestroy();
        // Comes last, so Refs still resolve while DoDestroy runs.
        obj->MarkDead();
    }
}

} // namespace Engine
