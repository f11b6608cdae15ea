#pragma once
// The notifications test panel: the new notices in a list, and marking them all as seen.
#include <functional>

#include "engine/core/Component.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class TextGraphic; }

namespace Varnu::SocialApi {

class SocialApiNotifications : public Engine::Component {
    ROADVEX_TYPE(SocialApiNotifications)
public:
    // Makes one row under the container (the scene's row template).
    std::function<Engine::GameObject*(Engine::GameObject* container)> notificationItem;
    Engine::Ref<Engine::UI::TextGraphic> txtNotificationCount;
    Engine::Ref<Engine::GameObject> notifications, loadingNotifications, notificationsObject;

    void Start() override;
    void GetNotifications();
    void MarkAllNotificatins();
};

} // namespace Varnu::SocialApi
