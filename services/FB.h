#pragma once
// The analytics vendor's services under one lasting manager: analytics (the only one that does
// real work), sign-in, remote configuration and messaging wrappers, each made when its setting
// is on. Nothing is logged to the service until its dependency check answers "available".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Analytics.h"
#include "utilities/core/SingletonDD.h"

namespace Engine::UI {
class TextGraphic;
}

namespace Services {

class FBAnalytics : public Engine::Component {
    ROADVEX_TYPE(FBAnalytics)
public:
    void Init();
    void LogScreen(const std::string& screenName);
    void LogCustomEvent(const std::string& eventName, const std::vector<Engine::Sdk::AnalyticsParameter>& parameters);
    // The event name a screen is logged under: "Menü-Ana Sayfa" -> "MENU_ANA_SAYFA".
    static std::string ScreenEventName(const std::string& screenName);
    // Parameters that would carry who the player is (nick, e-mail, device, receipts) never leave.
    static bool IsPersonal(const std::string& parameterName);
};

class FBAuth : public Engine::Component {
    ROADVEX_TYPE(FBAuth)
public:
    void Init();
};

class FBRemoteConfig : public Engine::Component {
    ROADVEX_TYPE(FBRemoteConfig)
public:
    void Init();
    // No values are configured for this game: every key answers "" and false.
    std::string GetValueString(const std::string& key) const;
    bool GetValueBool(const std::string& key) const;
    // Nothing calls this; it answers no task and never calls back.
    void* FetchDataAsync(const std::string& defaultHash, std::function<void()> onFetchComplete);
};

class FBMesagging : public Engine::Component {
    ROADVEX_TYPE(FBMesagging)
public:
    Engine::Event<std::string, std::string> onMessageReceived;  // title, text
    void Init();
    // No transport behind these in this game.
    void Subscribe(const std::string& topic);
    void UnSubscribe(const std::string& topic);
    void Send(const std::string& to, const std::string& title, const std::string& text);
};

class FB : public Utilities::SingletonDD<FB> {
    ROADVEX_TYPE(FB)
public:
    bool firebaseInitialized = false;

    FBAnalytics* analytics() const { return analytics_.Get(); }
    FBAuth* auth() const { return auth_.Get(); }
    FBRemoteConfig* remoteConfig() const { return remoteConfig_.Get(); }
    FBMesagging* mesagging() const { return mesagging_.Get(); }

    // The child when it exists; otherwise a log line naming the caller and nothing.
    static FBAnalytics* Analytics(const char* caller);
    static FBMesagging* Mesagging(const char* caller);
    static FBRemoteConfig* RemoteConfig(const char* caller);

    void Log(const std::string& s);
    void LogException(const std::string& what);

    void Awake() override;
    void Start() override;

private:
    void MakeChildren();
    void OnDependencies(Engine::Sdk::DependencyStatus status);

    Engine::Ref<FBAnalytics> analytics_;
    Engine::Ref<FBAuth> auth_;
    Engine::Ref<FBRemoteConfig> remoteConfig_;
    Engine::Ref<FBMesagging> mesagging_;
    bool childrenMade_ = false;
    bool checking_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Sends its screen name as a screen event when a scene event triggers it.
class FBAnalyticLog : public Engine::Component {
    ROADVEX_TYPE(FBAnalyticLog)
public:
    std::string screenName;
    void Send();
};

// The badge counting received messages ("FBMessageCount" in the preferences).
class FBMessageCount : public Engine::Component {
    ROADVEX_TYPE(FBMessageCount)
public:
    static constexpr const char* kKey = "FBMessageCount";
    Engine::Ref<Engine::GameObject> messageObj;
    Engine::Ref<Engine::UI::TextGraphic> txtMessageCount;

    void ShowCount();
    void ClearCount();
    void OnMessageReceived(const std::string& title, const std::string& text);
    void Start() override;
};

} // namespace Services
