#include "content/scenes/ServiceObjects.h"

#include "content/StoreHooks.h"

#include "engine/core/GameObject.h"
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

} // namespace Content
