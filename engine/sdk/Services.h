#pragma once
// Where game code finds the phone services. Each starts as its local stand-in, made on first use
// over the data folder; tests and tools may put their own in. A runtime reset starts them afresh.
#include <memory>
#include <string>

#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/GamesService.h"
#include "engine/sdk/PushService.h"
#include "engine/sdk/Purchasing.h"
#include "engine/sdk/RemoteConfig.h"

namespace Engine::Sdk {

class Services {
public:
    static IAds& Ads();
    static IPushService& Push();
    static IAnalytics& Analytics();
    static IRemoteConfig& RemoteConfig();
    static IPurchasing& Purchasing();
    static IGamesService& GamesService();
    // This installation's stable id (kept in the data folder).
    static std::string DeviceId();

    static void SetAds(std::unique_ptr<IAds> ads);
    static void SetPush(std::unique_ptr<IPushService> push);
    static void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
    static void SetRemoteConfig(std::unique_ptr<IRemoteConfig> config);
    static void SetPurchasing(std::unique_ptr<IPurchasing> purchasing);
    static void SetGamesService(std::unique_ptr<IGamesService> games);

    // Drops every service; the next use makes fresh stand-ins.
    static void Reset();
};

} // namespace Engine::Sdk
