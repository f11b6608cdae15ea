/*
 * Fetches the notices, shows their count and rebuilds the list with one row for each entry the
 * template can make. Start loads them with the panel object hidden; a later GetNotifications call
 * shows that object before asking. Marking the notices empties the list once the service has
 * confirmed it.
 */
#include "social/Panels/SocialApiNotifications.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextGraphic.h"
#include "social/Extensions.h"
#include "social/Panels/NotificationItem.h"
#include "social/Panels/PanelReport.h"

namespace Varnu::SocialApi {

void SocialApiNotifications::Start() {
    GetNotifications();
    // Must follow GetNotifications, which switches the object on; the other way round the panel
    // would open at start.
    if (notificationsObject) notificationsObject->SetActive(false);
}

void SocialApiNotifications::GetNotifications() {
    if (notificationsObject) notificationsObject->SetActive(true);
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiNotifications> self(this);
    social->GetNotifications(false, [self](const NotificationResponse& r) {
        if (!self || !r.status.isSuccess || !r.notifications) return;
        // Set before the container and template are tested, so the count works in a scene without
        // a list.
        if (self->txtNotificationCount) self->txtNotificationCount->SetText(std::to_string(r.notifications->size()));
        if (self->loadingNotifications) self->loadingNotifications->SetActive(false);
        if (!self->notifications) return;
        Extensions::DeleteAllChildren(self->notifications->transform());
        if (!self->notificationItem) return;
        for (auto& n : *r.notifications) {
            auto* row = self->notificationItem(self->notifications.Get());
            if (auto* item = row ? row->GetComponent<Items::NotificationItem>() : nullptr) item->Init(n.message);
        }
    });
}

void SocialApiNotifications::MarkAllNotificatins() {
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiNotifications> self(this);
    social->MarkNotifications([self](const StatusResponse& s) {
        // On a failed reply the rows stay, since the notices were not marked.
        if (self && s.isSuccess && self->notifications) Extensions::DeleteAllChildren(self->notifications->transform());
    });
}

} // namespace Varnu::SocialApi
