#include "engine/sdk/Services.h"

#include "engine/core/Runtime.h"
#include "engine/io/DataFolder.h"
#include "engine/sdk/DeviceId.h"
#include "engine/sdk/LocalAds.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalGamesService.h"
#include "engine/sdk/LocalPurchasing.h"
#include "engine/sdk/LocalPushService.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "engine/sdk/OverlayAdPresenter.h"

namespace Engine::Sdk {
namespace {

// Owns the services. Accessors hand out plain references, which dangle once a slot is replaced or
// reset.
struct Registry {
    std::unique_ptr<IAds> ads;
    std::unique_ptr<IPushService> push;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<IPurchasing> purchasing;
    std::unique_ptr<IGamesService> games;
    std::string deviceId;
    std::filesystem::path deviceIdFolder;
};

Registry& R() {
    static Registry registry;
    static const bool hooked = [] {
        // The handler re-enters R() through Services::Reset, which works because it runs after
        // both statics here are built.
        Runtime::AddResetHandler([] { Services::Reset(); });
        return true;
    }();
    (void)hooked;
    return registry;
}

template <class T, class Make>
T& Get(std::unique_ptr<T>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

} // namespace

IAds& Services::Ads() {
    return Get(R().ads, [] {
        auto ads = std::make_unique<LocalAds>(SdkDispatcher::Main(), "ad-" + DeviceId());
        // The presenter comes second because its show time is read from the script of the ads
        // object just made.
        ads->SetPresenter(std::make_shared<OverlayAdPresenter>(ads->script().showSeconds));
        return ads;
    });
}

IPushService& Services::Push() {
    return Get(R().push, [] { return std::make_unique<LocalPushService>(DeviceId()); });
}

IAnalytics& Services::Analytics() {
    return Get(R().analytics, [] { return std::make_unique<LocalAnalytics>(DataFolder::Path()); });
}

IRemoteConfig& Services::RemoteConfig() {
    return Get(R().remoteConfig, [] { return std::make_unique<LocalRemoteConfig>(); });
}

IPurchasing& Services::Purchasing() {
    return Get(R().purchasing, [] { return std::make_unique<LocalPurchasing>(DataFolder::Path() / "purchasing"); });
}

IGamesService& Services::GamesService() {
    return Get(R().games, [] { return std::make_unique<LocalGamesService>(DataFolder::Path() / "games-service"); });
}

std::string Services::DeviceId() {
    Registry& r = R();
    auto folder = DataFolder::Path();
    // The id is cached per data folder: if the folder path changes between calls, the id is
    // fetched again for the new one.
    if (r.deviceId.empty() || r.deviceIdFolder != folder) {
        r.deviceId = Sdk::DeviceId::Get(folder);
        r.deviceIdFolder = folder;
    }
    return r.deviceId;
}

void Services::SetAds(std::unique_ptr<IAds> ads) { R().ads = std::move(ads); }
void Services::SetPush(std::unique_ptr<IPushService> push) { R().push = std::move(push); }
void Services::SetAnalytics(std::unique_ptr<IAnalytics> analytics) { R().analytics = std::move(analytics); }
void Services::SetRemoteConfig(std::unique_ptr<IRemoteConfig> config) { R().remoteConfig = std::move(config); }
void Services::SetPurchasing(std::unique_ptr<IPurchasing> purchasing) { R().purchasing = std::move(purchasing); }
void Services::SetGamesService(std::unique_ptr<IGamesService> games) { R().games = std::move(games); }

void Services::Reset() {
    Registry& r = R();
    r.ads.reset();
    r.push.reset();
    r.analytics.reset();
    r.remoteConfig.reset();
    r.purchasing.reset();
    r.games.reset();
    // Clearing the id is enough to force a new lookup, whatever folder is still remembered.
    r.deviceId.clear();
}

} // namespace Engine::Sdk
