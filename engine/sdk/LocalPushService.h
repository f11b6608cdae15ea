#pragma once
// Push notifications on this desktop: permission is asked and (by default) given, posts are
// recorded, and an opened notification can be played in for tests and tools.
#include <memory>
#include <vector>

#include "engine/sdk/PushService.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkDispatcher.h"

namespace Engine::Sdk {

class LocalPushService : public IPushService {
public:
    struct Script {
        bool userAccepts = true;
        bool postFails = false;
    };

    explicit LocalPushService(std::string subscriptionId, SdkDispatcher& dispatcher = SdkDispatcher::Main());

    Script& script() { return script_; }
    const SdkCallLog& calls() const { return calls_; }
    const std::vector<nlohmann::json>& posted() const { return posted_; }
    // The player taps a notification: onNotificationOpened follows in a later frame.
    void SimulateOpened(OpenedNotification notification);

    void Initialize(const std::string& appId) override;
    void SetLogLevel(PushLogLevel log, PushLogLevel alert) override;
    NotificationPermission Permission() const override { return permission_; }
    void PromptForPushNotifications(std::function<void(bool accepted)> done) override;
    std::string SubscriptionUserId() const override { return initialized_ ? subscriptionId_ : std::string(); }
    void PostNotification(const nlohmann::json& options,
                          std::function<void(bool success, const nlohmann::json& result)> done) override;

private:
    void Later(std::function<void()> action, double delay = 0) { dispatcher_.Post(life_, std::move(action), delay); }

    std::string subscriptionId_;
    SdkDispatcher& dispatcher_;
    Script script_;
    SdkCallLog calls_;
    std::vector<nlohmann::json> posted_;
    NotificationPermission permission_ = NotificationPermission::NotDetermined;
    bool initialized_ = false;
    int nextId_ = 1;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Engine::Sdk
