/*
 * Fills one row of a friends list and, for a pending request, lets its two buttons send the answer
 * to the social service and report the outcome.
 */
#include "social/Panels/FriendItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "social/Panels/PanelReport.h"

namespace Varnu::SocialApi::Items {

void FriendItem::Init(int userId, const std::string& userName, bool showButtons, std::function<void()> onSuccess) {
    if (txtUserName) txtUserName->SetText(userName);
    for (auto* b : {btnAccept.Get(), btnCancel.Get()})
        if (b) b->gameObject()->SetActive(showButtons);
    if (!showButtons) return;
    // The reply can arrive after this row is destroyed; the Ref lets the callback detect that,
    // where a plain this pointer would dangle.
    Engine::Ref<FriendItem> self(this);
    auto wire = [&](Engine::UI::Button* button, Friendship::RequestType type) {
        if (!button) return;
        // Init may run again on the same row; without this, one click would also send the request
        // for the earlier user.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, [self, userId, type, onSuccess] {
            auto* social = VarnuSocial::ins();
            if (!social) return;
            social->SendFriendshipRequest(type, userId, [self, onSuccess](const StatusResponse& s) {
                if (!self) return;  // the list was refilled meanwhile
                if (s.isSuccess) {
                    if (onSuccess) onSuccess();
                } else {
                    ReportFailure(s);
                }
            });
        });
    };
    wire(btnAccept.Get(), Friendship::RequestType::Accept);
    wire(btnCancel.Get(), Friendship::RequestType::Ignore);
}

} // namespace Varnu::SocialApi::Items
