#pragma once
// The friendship test panel: open and ignored requests, the cached friends, and sending a request.
#include <functional>

#include "engine/core/Component.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class InputField; }

namespace Varnu::SocialApi {

class SocialApiFriendship : public Engine::Component {
    ROADVEX_TYPE(SocialApiFriendship)
public:
    Engine::Ref<Engine::UI::InputField> inputUserId;
    // Makes one row under the container (the scene's row template).
    std::function<Engine::GameObject*(Engine::GameObject* container)> friendItem;
    Engine::Ref<Engine::GameObject> requests, myFriends, ignoredRequests;
    Engine::Ref<Engine::GameObject> loadingRequests, loadingmyFriends, loadingignoredRequests;

    void Start() override;
    void Refresh();
    void GetRequests(bool ignored);
    void GetFriends();
    void BtnSendRequest();
};

} // namespace Varnu::SocialApi
