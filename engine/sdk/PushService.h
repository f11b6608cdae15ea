#pragma once
// The push-notification service: initialisation with the app id, the notification permission,
// opened notifications with their data, this device's subscription id, and posting notifications.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Event.h"

namespace Engine::Sdk {

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional, Ephemeral };
const char* NotificationPermissionName(NotificationPermission p);

enum class PushLogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

struct OpenedNotification {
    std::string notificationId;
    std::string title;
    std::string body;
    std::string launchUrl;
    std::string actionId;
    std::map<std::string, std::string> additionalData;
};

class IPushService {
public:
    virtual ~IPushService() = default;

    Event<OpenedNotification> onNotificationOpened;
    Event<OpenedNotification> onNotificationReceived;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetLogLevel(PushLogLevel log, PushLogLevel alert) = 0;
    virtual NotificationPermission Permission() const = 0;
    virtual void PromptForPushNotifications(std::function<void(bool accepted)> done) = 0;
    // Empty until initialised.
    virtual std::string SubscriptionUserId() const = 0;
    // Schedules a notification ("contents" or "template_id", "include_player_ids", "send_after", "data").
    virtual void PostNotification(const nlohmann::json& options,
                                  std::function<void(bool success, const nlohmann::json& result)> done) = 0;
};

} // namespace Engine::Sdk
