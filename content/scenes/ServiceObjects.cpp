#include "content/scenes/ServiceObjects.h"

#include <utility>

#include "content/StoreHooks.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/frontend/StoreManager.h"
#include "services/FB.h"
#include "services/MnOneSignal.h"
#include "services/PurchaseResults.h"
#include "services/SocialManager.h"
#include "services/VarnuMediation.h"

namespace Content {

using Engine::GameObject;

void BuildServiceObjects() {
    GameObject::Create("SocialManager")->AddComponent<Services::SocialManager>();
    GameObject::Create("VarnuMediation")->AddComponent<Services::VarnuMediation>();
    GameObject::Create("MnOneSignal")->AddComponent<Services::MnOneSignal>();
    Services::FB::ins();
    auto* purchases = GameObject::Create("MnPurchase");
    purchases->AddComponent<Services::MnPurchase>();
    purchases->AddComponent<Services::MnProducts>();
    InstallStoreHooks();
    Game::StoreManager::ins();  // lasting: it initialises the store and outlives the scenes
}

namespace {
// Sends the screen event on each opening; a screen built open is not opened by being built.
class ScreenOpenEvent : public Engine::Component {
    ROADVEX_TYPE(ScreenOpenEvent)
public:
    Engine::Ref<Services::FBAnalyticLog> log;
    bool skipFirst = false;
    void OnEnable() override {
        if (std::exchange(skipFirst, false)) return;
        if (log) log->Send();
    }
};
} // namespace

void LogScreenOnOpen(GameObject* screen, const std::string& screenName) {
    auto* log = screen->AddComponent<Services::FBAnalyticLog>();
    log->screenName = screenName;
    auto* opened = screen->AddComponent<ScreenOpenEvent>();
    opened->log = log;
    // Its first enabling, now or when the scene goes live, is the build's, not the player's.
    opened->skipFirst = screen->activeSelf();
}

void BuildMessageBadge(GameObject* parent, Engine::Vector2 pos) {
    using namespace UIKit;
    auto* badge = Node("img_MessageBadge", parent, pos, {26, 26});
    Panel(badge, Colors::warning, "Circle")->raycastTarget = false;
    auto* count = Label("lbl_MessageCount", badge, "0", 16, {0, 0}, {26, 26});
    count->raycastTarget = false;
    // On the parent, which stays active: the counter shows and hides the badge itself.
    auto* counter = parent->AddComponent<Services::FBMessageCount>();
    counter->messageObj = badge;
    counter->txtMessageCount = count;
    badge->SetActive(false);
}

} // namespace Content
