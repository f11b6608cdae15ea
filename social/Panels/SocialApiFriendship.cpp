/*
 * Shows the requests sent to the player, open and ignored, beside the player's friends. Refresh
 * rebuilds all three lists: the requests come from the service through callbacks, the friends from
 * the list VarnuSocial already holds. Request rows get a callback that leads back to Refresh, so a
 * change made in a row shows up in the lists.
 */
#include "social/Panels/SocialApiFriendship.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "social/Extensions.h"
#include "social/Panels/FriendItem.h"
#include "social/Panels/PanelReport.h"

namespace Varnu::SocialApi {

void SocialApiFriendship::Start() { Refresh(); }

void SocialApiFriendship::Refresh() {
    GetRequests(false);
    GetRequests(true);
    GetFriends();
}

// Serves two lists. The flag goes out as the filter and is captured too, so that the reply lands
// in the matching container and hides the matching loading object.
void SocialApiFriendship::GetRequests(bool ignored) {
    auto* social = VarnuSocial::ins();
    if (!social) return;
    Engine::Ref<SocialApiFriendship> self(this);
    social->GetFriendshipRequests(Friendship::FriendshipType::to_me, ignored, [self, ignored](const FriendshipResponse& r) {
        if (!self || !r.status.isSuccess || !r.friendshipRequests) return;
        auto& list = ignored ? self->ignoredRequests : self->requests;
        auto& loading = ignored ? self->loadingignoredRequests : self->loadingRequests;
        if (loading) loading->SetActive(false);
        if (!list || !self->friendItem) return;
        // Old rows go just before the new ones are made, so they stay visible during the request
        // and do not pile up on a refresh.
        Extensions::DeleteAllChildren(list->transform());
        for (auto& req : *r.friendshipRequests) {
            auto* row = self->friendItem(list.Get());
            // The template may give no row, or one without a FriendItem; that entry is skipped and
            // the loop goes on.
            if (auto* item = row ? row->GetComponent<Items::FriendItem>() : nullptr)
                item->Init(req.user_from.user_id, req.user_from.user_name, true, [self] {
                    if (self) self->Refresh();
                });
        }
    });
}

// Sends no request and has nothing to wait for, so the loading object is hidden straight away.
void SocialApiFriendship::GetFriends() {
    if (loadingmyFriends) loadingmyFriends->SetActive(false);
    auto* social = VarnuSocial::ins();
    if (!social || !myFriends || !friendItem) return;
    Extensions::DeleteAllChildren(myFriends->transform());
    for (auto& f : social->myFriends) {
        auto* row = friendItem(myFriends.Get());
        if (auto* item = row ? row->GetComponent<Items::FriendItem>() : nullptr) item->Init(f.user_id, f.user_name, false, nullptr);
    }
}

void SocialApiFriendship::BtnSendRequest() {
    std::string text = inputUserId ? inputUserId->text() : std::string();
    // A typed text that is not a number names nobody: nothing is sent.
    auto id = Extensions::TryParseInt(text);
    if (!id) return;
    auto* social = VarnuSocial::ins();
    if (!social) return;
    // The callback captures nothing of the panel, so the outcome is still reported after the panel
    // is gone.
    social->SendFriendshipRequest(Friendship::RequestType::Send, *id, [](const StatusResponse& s) {
        if (!s.isSuccess) return ReportFailure(s);
        if (auto* f = VarnuSocial::Find()) f->ShowMessage("İstek Başarılı");
    });
}

} // namespace Varnu::SocialApi
