/*
 * Builds one child object for each service that the settings switch on, then asks the SDK whether
 * its dependencies are usable. Only a good answer sets firebaseInitialized and runs Init on the
 * children that exist. The analytics calls check that flag and drop events until it is set. Scene
 * components reach the children through the static accessors, which return null and log a warning
 * when a service is off.
 */
#include "services/FB.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/Services.h"
#include "engine/ui/TextGraphic.h"
#include "services/SettingsManager.h"
#include "utilities/core/StringExtensions.h"

namespace Services {

using Engine::Debug;
using Engine::Sdk::AnalyticsParameter;
using Engine::Sdk::DependencyStatus;

namespace {
Engine::Sdk::IAnalytics& Sdk() { return Engine::Sdk::Services::Analytics(); }
bool Initialized() {
    auto* fb = FB::Find();
    return fb && fb->firebaseInitialized;
}
std::string Lower(std::string s) {
    // Goes through unsigned char because tolower is undefined for negative values, which bytes of
    // non-ASCII text can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
} // namespace

// --- FB ---

void FB::Awake() {
    SingletonDD<FB>::Awake();
    // Made at once, so a caller that runs before the start finds its child.
    MakeChildren();
}

void FB::MakeChildren() {
    // Keeps a repeated call from creating a second set of children.
    if (childrenMade_) return;
    childrenMade_ = true;
    auto* manager = Utilities::SettingsManager::ins();
    auto* s = manager ? manager->settings() : nullptr;
    Utilities::Settings defaults;
    // Without a manager or its settings, the defaults decide which children are made; the local
    // object lives as long as the pointer to it is used.
    if (!s) s = &defaults;
    auto child = [this](const char* name) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(transform(), false);
        return go;
    };
    // A service that is off leaves its reference empty, which is how the accessors recognise it.
    if (s->fireBaseAnalytics) analytics_.Reset(child("Analytics")->AddComponent<FBAnalytics>());
    if (s->fireBaseAuth) auth_.Reset(child("Auth")->AddComponent<FBAuth>());
    if (s->fireBaseRemoteConfig) remoteConfig_.Reset(child("RemoteConfig")->AddComponent<FBRemoteConfig>());
    if (s->fireBaseMessagging) mesagging_.Reset(child("Messagging")->AddComponent<FBMesagging>());
}

void FB::Start() {
    if (checking_ || firebaseInitialized) return;
    checking_ = true;
    // The callback may come after this object is gone. The weak pointer expires together with
    // life_, so the raw this is used only while the object exists.
    std::weak_ptr<int> life = life_;
    try {
        Sdk().CheckAndFixDependencies([this, life](DependencyStatus status) {
            if (!life.expired()) OnDependencies(status);
        });
    } catch (const std::exception& e) {
        Debug::LogError(std::string("FB: the dependency check could not start: ") + e.what());
    }
}

// Any answer but Available leaves the flag false, so no child is initialized and events keep being
// dropped.
void FB::OnDependencies(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Debug::LogError(std::string("FB: Could not resolve all Firebase dependencies: ") + Engine::Sdk::DependencyStatusName(status));
        return;
    }
    firebaseInitialized = true;
    Debug::Log("FB: Firebase initialized");
    if (auto* a = analytics()) a->Init();
    if (auto* a = auth()) a->Init();
    if (auto* r = remoteConfig()) r->Init();
    if (auto* m = mesagging()) m->Init();
}

// The caller's name goes into the warning, so the log shows which component wanted a service that
// is off. Callers must test the result for null.
FBAnalytics* FB::Analytics(const char* caller) {
    auto* child = ins() ? ins()->analytics() : nullptr;
    if (!child) Debug::LogWarning(std::string(caller) + ": analytics is switched off");
    return child;
}

FBMesagging* FB::Mesagging(const char* caller) {
    auto* child = ins() ? ins()->mesagging() : nullptr;
    if (!child) Debug::LogWarning(std::string(caller) + ": messaging is switched off");
    return child;
}

FBRemoteConfig* FB::RemoteConfig(const char* caller) {
    auto* child = ins() ? ins()->remoteConfig() : nullptr;
    if (!child) Debug::LogWarning(std::string(caller) + ": remote configuration is switched off");
    return child;
}

void FB::Log(const std::string& s) { Sdk().CrashLog(s); }
void FB::LogException(const std::string& what) { Sdk().CrashLogException(what); }

// --- FBAnalytics ---

void FBAnalytics::Init() {
    Debug::Log("FBAnalytics: Init");
    // Collection is switched on before the login event, which is the first one sent.
    Sdk().SetCollectionEnabled(true);
    Sdk().LogEvent(Engine::Sdk::IAnalytics::kEventLogin);
}

std::string FBAnalytics::ScreenEventName(const std::string& screenName) {
    // Letters are converted first; hyphens and spaces then become underscores, and other
    // characters are not touched by these replacements.
    std::string name = Utilities::StringExtensions::ConvertTurkishChars(screenName, true);
    std::replace(name.begin(), name.end(), '-', '_');
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

bool FBAnalytics::IsPersonal(const std::string& parameterName) {
    // These are lower-case fragments matched anywhere in the name, so "mail" also covers "Email"
    // and "advertis" covers "advertisingId". A new entry must be in lower case, or it can never
    // match.
    static constexpr std::array kWords = {"nick", "player_name", "user_name", "username", "mail", "device", "advertis", "subscription", "receipt",
                                          "transaction", "userid", "user_id", "token", "password"};
    std::string n = Lower(parameterName);
    for (const char* w : kWords)
        if (n.find(w) != std::string::npos) return true;
    return false;
}

void FBAnalytics::LogScreen(const std::string& screenName) {
    // An event that comes before the dependency check has succeeded is lost, not queued.
    if (!Initialized()) return;
    Sdk().LogEvent(ScreenEventName(screenName));
}

void FBAnalytics::LogCustomEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (!Initialized()) return;
    std::vector<AnalyticsParameter> kept;
    kept.reserve(parameters.size());
    // Only the matching parameters are left out: the event itself is still sent, even if none
    // remain. The test looks at names, not values, so personal text under a neutral name would
    // pass.
    for (auto& p : parameters)
        if (!IsPersonal(p.name)) kept.push_back(p);
    Sdk().LogEvent(eventName, kept);
    Debug::Log("FBAnalytics: LogCustomEvent " + eventName);
}

// --- the default-answering wrappers ---

void FBAuth::Init() { Debug::LogWarning("FBAuth: Init"); }
void FBRemoteConfig::Init() { Debug::LogWarning("FBRemoteConfig: Init"); }
void FBMesagging::Init() { Debug::LogWarning("FBMesagging: Init"); }

std::string FBRemoteConfig::GetValueString(const std::string&) const { return {}; }
bool FBRemoteConfig::GetValueBool(const std::string&) const { return false; }
// Pinned: no caller exists and no values are configured.
void* FBRemoteConfig::FetchDataAsync(const std::string&, std::function<void()>) { return nullptr; }

void FBMesagging::Subscribe(const std::string&) {}
void FBMesagging::UnSubscribe(const std::string&) {}
void FBMesagging::Send(const std::string&, const std::string&, const std::string&) {}

// --- scene pieces ---

void FBAnalyticLog::Send() {
    // Does nothing beyond the accessor's warning when analytics is off.
    if (auto* a = FB::Analytics("FBAnalyticLog")) a->LogScreen(screenName);
}

void FBMessageCount::Start() {
    // With messaging off no listener is added, but the stored count is still shown.
    if (auto* m = FB::Mesagging("FBMessageCount"))
        m->onMessageReceived.AddListener(this, [this](std::string title, std::string text) { OnMessageReceived(title, text); });
    ShowCount();
}

void FBMessageCount::ShowCount() {
    int count = Engine::PlayerPrefs::GetInt(kKey, 0);
    if (txtMessageCount) txtMessageCount->SetText(std::to_string(count));
    // The badge is hidden at zero, which is also the count when nothing has been stored yet.
    if (messageObj) messageObj->SetActive(count > 0);
}

void FBMessageCount::OnMessageReceived(const std::string&, const std::string&) {
    try {
        // The count lives in the preferences and not in a field, so each message reads it, adds
        // one and stores it before the badge is redrawn.
        Engine::PlayerPrefs::SetInt(kKey, Engine::PlayerPrefs::GetInt(kKey, 0) + 1);
        ShowCount();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void FBMessageCount::ClearCount() {
    Engine::PlayerPrefs::SetInt(kKey, 0);
    ShowCount();
}

} // namespace Services
