/*
 * Connects the game to the push service in both directions. The first copy to wake registers in
 * Start: it listens for opened notifications, initializes the service with the id from the
 * settings, then deals with the permission. An opened notification is logged, and the keys in its
 * extra data pick the hooks that run a second later. Outgoing notifications take one path: each
 * public method builds only the content, and Post adds the receiver and the delivery time before
 * sending.
 */
#include "services/MnOneSignal.h"

#include <cstdio>

#include "engine/core/AndroidVersion.h"
#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/sdk/Permission.h"
#include "engine/sdk/Services.h"
#include "services/KeepFirst.h"
#include "services/SettingsManager.h"

namespace Services {

using Engine::Debug;
using Engine::Sdk::Permission;
using nlohmann::json;

namespace {
Engine::Ref<MnOneSignal> g_first;
Engine::Sdk::IPushService& Push() { return Engine::Sdk::Services::Push(); }
} // namespace

void MnOneSignal::Awake() { KeepFirst(this, g_first); }

void MnOneSignal::Start() {
    // A later copy never becomes g_first, so it does not add a second listener or initialize the
    // service again.
    if (g_first.Get() == this) Init();
}

void MnOneSignal::Init() {
    if (Engine::Application::isEditor()) return;
    auto* manager = Utilities::SettingsManager::ins();
    // Stands in when there is no manager or no loaded settings asset. It lives on this stack
    // frame, so s must not be kept beyond Init.
    Utilities::Settings defaults;
    auto* s = manager && manager->settings() ? manager->settings() : &defaults;
    auto& push = Push();
    // Subscribed before Initialize, so an opening reported during initialization already finds its
    // listener.
    push.onNotificationOpened.AddListener(this, [this](Engine::Sdk::OpenedNotification n) { NotificationOpened(n); });
    push.SetLogLevel(Engine::Sdk::PushLogLevel::Info, Engine::Sdk::PushLogLevel::Fatal);
    Debug::Log("OneSignal Init appId: " + s->oneSignalAppId + " senderId: " + s->oneSignalSenderId);
    push.Initialize(s->oneSignalAppId);
    AndroidAskNotificationPermission();
    // Read once, before any prompt is answered, so the last log line shows the state from before
    // the player's choice.
    auto state = push.Permission();
    if (state == Engine::Sdk::NotificationPermission::NotDetermined) push.PromptForPushNotifications([](bool) {});
    Debug::Log(std::string("OneSignal permission: ") + Engine::Sdk::NotificationPermissionName(state));
}

void MnOneSignal::AndroidAskNotificationPermission() {
    // POST_NOTIFICATIONS is a runtime permission from API level 33 on; on 32 and below there is
    // nothing to ask.
    if (Engine::AndroidVersion::SDK_INT <= 32) return;
    const std::string permission = Permission::kPostNotifications;
    if (Permission::HasUserAuthorizedPermission(permission)) {
        Debug::Log("POST_NOTIFICATIONS PermissionGranted");
        return;
    }
    Permission::Callbacks callbacks;
    callbacks.PermissionDenied = [](const std::string& p) { Debug::Log(p + " PermissionCallbacks_PermissionDenied"); };
    callbacks.PermissionGranted = [](const std::string& p) { Debug::Log(p + " PermissionCallbacks_PermissionGranted"); };
    callbacks.PermissionDeniedAndDontAskAgain = [](const std::string& p) { Debug::Log(p + " PermissionDeniedAndDontAskAgain"); };
    Permission::RequestUserPermission(permission, callbacks);
}

void MnOneSignal::NotificationOpened(const Engine::Sdk::OpenedNotification& result) {
    json data = json::object();
    for (auto& [k, v] : result.additionalData) data[k] = v;
    Debug::Log("OneSignal notification opened: " + result.notificationId + " action: " + result.actionId);
    // The replace handler puts a substitute character in place of invalid UTF-8; the default
    // handler would throw out of the listener.
    Debug::Log("OneSignal notification data: " + data.dump(-1, ' ', false, json::error_handler_t::replace));
    Debug::Log("OneSignal notification body: " + result.body);
    if (result.additionalData.empty()) return;
    // Only the presence of a key counts, not its value. The tests are independent, so a
    // notification with both "store" and "offer" starts two hooks.
    if (result.additionalData.count("store")) StartHook("CheckStore", &MnOneSignal::CheckStore);
    if (result.additionalData.count("offer")) StartHook("CheckOffer", &MnOneSignal::CheckOffer);
    if (result.additionalData.count("ultimate")) StartHook("CheckUltimate", &MnOneSignal::CheckUltimate);
}

void MnOneSignal::StartHook(const std::string& name, void (MnOneSignal::*hook)()) {
    // Each hook stops its own repeat the first time it runs.
    CancelInvoke(name);
    InvokeRepeating(name, [this, name, hook] {
        CancelInvoke(name);
        (this->*hook)();
    }, 1.0f, 1.0f);
}

void MnOneSignal::CheckStore() { Debug::Log("OneSignal CheckStore"); }
void MnOneSignal::CheckOffer() { Debug::Log("OneSignal CheckOffer"); }
void MnOneSignal::CheckUltimate() { Debug::Log("OneSignal CheckUltimate"); }

std::string MnOneSignal::SendAfter(Engine::DateTime utcNow, double delaySeconds) {
    auto t = utcNow.AddSeconds(delaySeconds);
    char buf[32];
    // For example, 2024-03-09 23:59:30 with a delay of 45 gives "2024-03-10 00:00:15Z"; AddSeconds
    // carries into the next day before the fields are printed.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02dZ", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
    return buf;
}

void MnOneSignal::Post(json request, double delaySeconds) {
    // Addresses this device alone. Both keys are set here on Post's own copy of the request and
    // replace whatever a caller put under them.
    request["include_player_ids"] = json::array({Push().SubscriptionUserId()});
    request["send_after"] = SendAfter(Engine::DateTime::UtcNow(), delaySeconds);
    Push().PostNotification(request, [](bool success, const json&) { Debug::Log(success ? "success" : "error"); });
}

void MnOneSignal::PushNotification(const std::string& message, double delaySeconds) {
    Post(json{{"contents", {{"en", message}}}}, delaySeconds);
}

void MnOneSignal::PushNotificationByLanguage(const std::string& messageEN, const std::string& messageLanguage, double delaySeconds) {
    json contents{{"en", messageEN}};
    // On an English phone the English text stays.
    std::string code = Engine::Localization::languageCode();
    if (!contents.contains(code)) contents[code] = messageLanguage;
    Post(json{{"contents", contents}}, delaySeconds);
}

void MnOneSignal::PushNotificationTemplate(const std::string& template_id, double delaySeconds) {
    Post(json{{"template_id", template_id}}, delaySeconds);
}

void MnOneSignal::PushNotificationData(const std::string& template_id, double delaySeconds, const std::string& data) {
    // The data argument becomes a key with the value "true": "store" gives {"store": "true"}, the
    // form in which NotificationOpened looks for its keys.
    Post(json{{"template_id", template_id}, {"data", {{data, "true"}}}}, delaySeconds);
}

} // namespace Services
