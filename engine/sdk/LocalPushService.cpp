#include "engine/sdk/LocalPushService.h"

#include "engine/core/Log.h"

namespace Engine::Sdk {

const char* NotificationPermissionName(NotificationPermission p) {
    switch (p) {
    case NotificationPermission::NotDetermined: return "NotDetermined";
    case NotificationPermission::Denied: return "Denied";
    case NotificationPermission::Authorized: return "Authorized";
    case NotificationPermission::Provisional: return "Provisional";
    case NotificationPermission::Ephemeral: return "Ephemeral";
    }
    return "NotDetermined";
}

LocalPushService::LocalPushService(std::string subscriptionId, SdkDispatcher& dispatcher)
    : subscriptionId_(std::move(subscriptionId)), dispatcher_(dispatcher) {}

void LocalPushService::Initialize(const std::string& appId) {
    calls_.Record("Initialize(" + appId + ")");
    initialized_ = true;
}

void LocalPushService::SetLogLevel(PushLogLevel log, PushLogLevel alert) {
    calls_.Record("SetLogLevel(" + std::to_string(static_cast<int>(log)) + ", " + std::to_string(static_cast<int>(alert)) + ")");
}

void LocalPushService::PromptForPushNotifications(std::function<void(bool accepted)> done) {
    calls_.Record("PromptForPushNotifications");
    Later([this, done] {
        // Asked once: a later prompt answers with the choice already made.
        if (permission_ == NotificationPermission::NotDetermined)
            permission_ = script_.userAccepts ? NotificationPermission::Authorized : NotificationPermission::Denied;
        if (done) done(permission_ == NotificationPermission::Authorized);
    });
}

void LocalPushService::PostNotification(const nlohmann::json& options,
                                        std::function<void(bool success, const nlohmann::json& result)> done) {
    calls_.Record("PostNotification");
    posted_.push_back(options);
    Later([this, options, done] {
        bool ok = initialized_ && !script_.postFails && options.is_object() &&
                  (options.contains("contents") || options.contains("template_id")) &&
                  options.contains("include_player_ids") && options["include_player_ids"].is_array() &&
                  !options["include_player_ids"].empty();
        nlohmann::json result;
        if (ok) {
            result = {{"id", "local-" + std::to_string(nextId_++)}, {"recipients", options["include_player_ids"].size()}};
            Debug::Log("Push notification scheduled: " + options.dump());
        } else {
            result = {{"errors", {"notification refused"}}};
        }
        if (done) done(ok, result);
    });
}

void LocalPushService::SimulateOpened(OpenedNotification notification) {
    calls_.Record("SimulateOpened");
    if (notification.notificationId.empty()) notification.notificationId = "local-" + std::to_string(nextId_++);
    Later([this, notification] { onNotificationOpened.Invoke(notification); });
}

} // namespace Engine::Sdk
