#include "utilities/core/MonoExtensions.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "utilities/core/SettingsManagerBase.h"

namespace Utilities {

namespace {
Engine::Routine DelayedInvokeRoutine(std::function<void()> fn, float time) {
    co_await Engine::WaitForSeconds(time);
    if (fn) fn();
}

Engine::Routine RepeatInvokeRoutine(std::function<void()> fn, float time) {
    for (;;) {
        co_await Engine::WaitForSeconds(time);
        if (fn) fn();
    }
}

struct CheckState {
    bool done = false;
    bool ok = false;
};

Engine::Routine CheckInternetRoutine(std::function<void(bool)> status, std::string url) {
    auto state = std::make_shared<CheckState>();
    Engine::Net::WebClient::Main().Send(Engine::Net::WebRequest::Head(url, 5.0), [state](const Engine::Net::WebResponse& r) {
        state->ok = !r.isNetworkError && !r.IsHttpError() && r.statusCode == 200;
        state->done = true;
    });
    // A named predicate: a capturing lambda made inside the co_await is destroyed twice by GCC 12.
    auto finished = [state] { return state->done; };
    co_await Engine::WaitUntil(finished);
    if (status) status(state->ok);
}

// Static start-up runs on the main thread, before the frame loop exists.
std::mutex g_threadMutex;
std::thread::id g_mainThread = std::this_thread::get_id();

} // namespace

void MonoExtensions::_Invoke(Engine::Component* me, const std::string& action, float time) {
    if (!me) return;
    me->CancelInvoke(action);
    me->Invoke(action, time);
}

void MonoExtensions::_InvokeRepeating(Engine::Component* me, const std::string& action, float time, float repeatRate) {
    if (!me) return;
    me->CancelInvoke(action);
    me->InvokeRepeating(action, time, repeatRate);
}

void MonoExtensions::_CancelInvoke(Engine::Component* me, const std::string& action) {
    if (me && me->IsInvoking(action)) me->CancelInvoke(action);
}

Engine::TaskHandle MonoExtensions::DelayedInvoke(Engine::Component* me, std::function<void()> theDelegate, float time) {
    return me ? me->StartCoroutine(DelayedInvokeRoutine(std::move(theDelegate), time)) : Engine::TaskHandle();
}

Engine::TaskHandle MonoExtensions::RepeatInvoke(Engine::Component* me, std::function<void()> theDelegate, float time) {
    return me ? me->StartCoroutine(RepeatInvokeRoutine(std::move(theDelegate), time)) : Engine::TaskHandle();
}

void MonoExtensions::CheckInternet(Engine::Component* me, std::function<void(bool)> status, std::string url) {
    if (!me) return;
    if (url.empty()) {
        auto* settings = SettingsManagerBase::Current();
        url = settings ? settings->internetCheckUrl : SettingsBase().internetCheckUrl;
    }
    me->StartCoroutine(CheckInternetRoutine(std::move(status), std::move(url)));
}

void MonoExtensions::SetMainThread() {
    std::lock_guard<std::mutex> lock(g_threadMutex);
    g_mainThread = std::this_thread::get_id();
}

bool MonoExtensions::CheckInternet(std::string url, double timeoutSeconds) {
    {
        std::lock_guard<std::mutex> lock(g_threadMutex);
        if (std::this_thread::get_id() == g_mainThread) {
            Engine::Debug::LogError("CheckInternet: the blocking check can't run on the main thread");
            return false;
        }
    }
    auto defaults = SettingsManagerBase::BlockingCheckSettings();
    if (url.empty()) url = defaults.url;
    if (timeoutSeconds <= 0) timeoutSeconds = defaults.timeoutSeconds;
    try {
        // A client of its own: the main one belongs to the frame loop.
        static const Engine::Net::WebClient client;
        auto response = client.BlockingGet(url, timeoutSeconds);
        return !response.isNetworkError && !response.IsHttpError() && response.statusCode > 0;
    } catch (...) {
        return false;
    }
}

std::vector<Engine::Transform*> MonoExtensions::GetChilds(Engine::Transform* root) {
    if (!root) return {};
    return root->children();
}

void MonoExtensions::SetLayerRecursively(Engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->SetLayer(layer);
    for (auto* child : obj->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

std::string MonoExtensions::GetApplicationSystemLanguage() { return Engine::SystemInfo::systemLanguage(); }

bool MonoExtensions::IsSameDirection(const Engine::Transform* me, const Engine::Transform* other) {
    Engine::Vector3 dir = other->position() - me->position();
    float len = dir.magnitude();
    dir = len > 0.00001f ? dir / len : Engine::Vector3(0, 0, 0);
    return Engine::Vector3::Dot(me->forward(), dir) < 0.7f;
}

} // namespace Utilities
