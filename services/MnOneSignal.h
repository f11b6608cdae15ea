#pragma once
// Push notifications: registers with the push service, asks the phone for the notification
// permission, reacts to opened notifications and schedules notifications to this device.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/sdk/PushService.h"
#include "engine/serialization/DateTime.h"
#include "utilities/core/Singleton.h"

namespace Services {

class MnOneSignal : public Utilities::Singleton<MnOneSignal> {
    ROADVEX_TYPE(MnOneSignal)
public:
    void Init();
    void AndroidAskNotificationPermission();
    void NotificationOpened(const Engine::Sdk::OpenedNotification& result);
    // What the three notification actions should open is not settled: they do nothing yet.
    void CheckStore();
    void CheckOffer();
    void CheckUltimate();

    void PushNotification(const std::string& message, double delaySeconds);
    void PushNotificationByLanguage(const std::string& messageEN, const std::string& messageLanguage, double delaySeconds);
    void PushNotificationTemplate(const std::string& template_id, double delaySeconds);
    void PushNotificationData(const std::string& template_id, double delaySeconds, const std::string& data);

    // The delivery moment as the service takes it: UTC now plus the delay, "yyyy-MM-dd HH:mm:ssZ".
    static std::string SendAfter(Engine::DateTime utcNow, double delaySeconds);

    void Awake() override;
    void Start() override;

private:
    void Post(nlohmann::json request, double delaySeconds);
    void StartHook(const std::string& name, void (MnOneSignal::*hook)());
};

} // namespace Services
