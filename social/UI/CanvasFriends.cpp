#include "social/UI/CanvasFriends.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/sdk/ShareSheet.h"
#include "engine/ui/Image.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {
namespace {
using Engine::GameObject;
using Engine::UI::TextGraphic;

constexpr const char* kTabButtons[3] = {"btn_Friends_Friends", "btn_Friends_Requests", "btn_Friends_RequestCode"};

// One row: name, picture, and the buttons the caller wires.
void FillRow(GameObject* row, const std::string& userName, const Engine::UI::SpritePtr& photo) {
    if (auto* t = Extensions::FindObject(row, "txtUserName"))
        if (auto* text = t->GetComponent<TextGraphic>()) text->SetText(userName);
    if (auto* i = Extensions::FindObject(row, "imgUserPhoto"))
        if (auto* image = i->GetComponent<Engine::UI::Image>()) image->sprite = photo;
}

template <class Fn>
void OnRowClick(GameObject* row, const char* name, const Engine::Object* owner, Fn fn) {
    if (auto* go = Extensions::FindObject(row, name))
        if (auto* b = go->GetComponent<Engine::UI::Button>()) b->onClick.AddListener(owner, std::move(fn));
}
} // namespace

void CanvasFriends::Init() {
    auto* root = gameObject();
    for (int i = 0; i < 3; ++i) {
        tabButtons_[i] = FindControl<Engine::UI::Button>(root, kTabButtons[i]);
        tabs_[i] = Engine::Ref<GameObject>(FindControl(root, "tab_Friends_" + std::to_string(i + 1)));
    }
    if (tabs_[0]) friends_.Find(tabs_[0].Get(), "item_Friends", "loading_Friends", "Content", "lbl_NoFriend");
    if (tabs_[1]) requests_.Find(tabs_[1].Get(), "item_Friends", "loading_Friends", "Content", "lbl_NoFriend");
    total_ = FindControl<TextGraphic>(root, "txt_Friends_TotalFriend");
    userId_ = FindControl<TextGraphic>(root, "txt_Friends_UserId");
    friendId_ = FindControl<Engine::UI::InputField>(root, "input_Friends_FriendId");

    auto tab = [this](int i, auto before) {
        if (!tabButtons_[i]) return;
        tabButtons_[i]->onClick.AddListener(this, [this, i, before] {
            before();
            ActiveTab(tabButtons_[i] ? tabButtons_[i]->gameObject() : nullptr, tabs_[i].Get());
        });
    };
    tab(0, [this] { GetFriends(); });
    tab(1, [this] { GetRequests(); });
    tab(2, [this] { Clear(friendId_); });
    OnClick(root, "btn_Friends_Add", this, [this] { Add(); });
    OnClick(root, "btn_Friends_Share", this, [this] {
        Engine::Sdk::ShareSheet::Share("Varnu Social ID: " + (userId_ ? userId_->text() : std::string()), "Varnu Social ID");
    });
    OnClick(root, "btn_Friends_Close", this, [this] {
        onClose.Invoke();
        SocialCanvas::CanvasStatus(gameObject(), false);
    });
}

void CanvasFriends::OnEnable() {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    SetText(userId_, std::to_string(facade->user.user_id));
    // The chosen tab opens as if it had been tapped.
    int tab = facade->selectedTab;
    if (tab >= 0 && tab < 3 && tabButtons_[tab]) tabButtons_[tab]->onClick.Invoke();
}

void CanvasFriends::ActiveTab(GameObject* button, GameObject* tab) {
    for (int i = 0; i < 3; ++i) {
        if (tabButtons_[i])
            if (auto* sign = Extensions::FindObject(tabButtons_[i]->gameObject(), "Active")) sign->SetActive(false);
        SetActive(tabs_[i], false);
    }
    if (button)
        if (auto* sign = Extensions::FindObject(button, "Active")) sign->SetActive(true);
    if (tab) tab->SetActive(true);
}

void CanvasFriends::FriendProfile(const std::string& fullName, const std::string& userName, const std::string& gender,
                                  const std::string& countryCode, Engine::UI::SpritePtr userPhoto) {
    if (auto* c = SocialCanvas::Current()) c->Profile(fullName, userName, gender, countryCode, std::move(userPhoto));
}

void CanvasFriends::GetFriends() {
    auto* facade = VarnuSocial::Find();
    int request = friends_.Begin();
    if (!facade) return;
    Engine::Ref<CanvasFriends> self(this);
    facade->GetMyFriends([self, request](const MyFriendsResponse& r) {
        if (self && self->friends_.IsLatest(request)) self->ShowFriends(r);
    });
}

void CanvasFriends::ShowFriends(const MyFriendsResponse& r) {
    if (!r.status.isSuccess) return;  // the loading sign stays
    auto* canvas = SocialCanvas::Current();
    const auto& list = r.friends ? *r.friends : std::vector<AuthResponse::User>{};
    friends_.Loaded(list.empty());
    SetText(total_, std::to_string(r.total_count));
    Engine::Ref<CanvasFriends> self(this);
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& f = list[i];
        auto* row = friends_.AddRow();
        if (!row) break;
        auto photo = canvas ? canvas->AvatarFor(f.user_id) : nullptr;
        FillRow(row, f.user_name, photo);
        if (auto* online = Extensions::FindObject(row, "Online")) online->SetActive(f.is_online);
        OnRowClick(row, "BtnProfile", this, [self, f, photo] {
            if (self) self->FriendProfile(f.full_name, f.user_name, f.gender, f.country_code, photo);
        });
        int id = f.user_id;
        OnRowClick(row, "BtnDelete", this, [self, id] {
            if (self) self->Delete(id);
        });
        ShadeRow(row, int(i));
    }
}

void CanvasFriends::GetRequests() {
    auto* facade = VarnuSocial::Find();
    int request = requests_.Begin();
    if (!facade) return;
    Engine::Ref<CanvasFriends> self(this);
    facade->GetFriendshipRequests(Friendship::FriendshipType::to_me, false, [self, request](const FriendshipResponse& r) {
        if (self && self->requests_.IsLatest(request)) self->ShowRequests(r);
    });
}

void CanvasFriends::ShowRequests(const FriendshipResponse& r) {
    if (!r.status.isSuccess) return;
    auto* canvas = SocialCanvas::Current();
    const auto& list = r.friendshipRequests ? *r.friendshipRequests : std::vector<FriendshipResponse::FriendshipRequest>{};
    requests_.Loaded(list.empty());
    Engine::Ref<CanvasFriends> self(this);
    for (size_t i = 0; i < list.size(); ++i) {
        const auto from = list[i].user_from;
        auto* row = requests_.AddRow();
        if (!row) break;
        auto photo = canvas ? canvas->AvatarFor(from.user_id) : nullptr;
        FillRow(row, from.user_name, photo);
        // A request's sender comes without a country.
        OnRowClick(row, "BtnProfile", this, [self, from, photo] {
            if (self) self->FriendProfile(from.full_name, from.user_name, from.gender, "", photo);
        });
        int id = from.user_id;
        OnRowClick(row, "BtnAccept", this, [self, id] {
            if (self) self->Accept(id);
        });
        OnRowClick(row, "BtnDelete", this, [self, id] {
            if (self) self->Ignore(id);
        });
        ShadeRow(row, int(i));
    }
}

void CanvasFriends::Delete(int userId) { ConfirmThenSend(Friendship::RequestType::Remove, userId, &CanvasFriends::GetFriends); }

void CanvasFriends::Ignore(int userId) { ConfirmThenSend(Friendship::RequestType::Ignore, userId, &CanvasFriends::GetRequests); }

void CanvasFriends::ConfirmThenSend(Friendship::RequestType type, int userId, void (CanvasFriends::*refresh)()) {
    auto* canvas = SocialCanvas::Current();
    if (!canvas) return;
    Engine::Ref<CanvasFriends> self(this);
    canvas->Confirmation([self, type, userId, refresh] {
        auto* facade = VarnuSocial::Find();
        if (!self || !facade) return;
        facade->SendFriendshipRequest(type, userId, [self, refresh](const StatusResponse& r) {
            if (!self) return;
            if (!r.isSuccess) return ReportFailure("Friends", r);
            (self.Get()->*refresh)();
        });
    });
}

void CanvasFriends::Accept(int userId) {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    Engine::Ref<CanvasFriends> self(this);
    facade->SendFriendshipRequest(Friendship::RequestType::Accept, userId, [self, userId](const StatusResponse& r) {
        if (!self) return;
        if (!r.isSuccess) return ReportFailure("Friends", r);
        self->onAcceptRequest.Invoke(userId);
        self->GetRequests();
        // Refreshes the facade's friends cache.
        if (auto* f = VarnuSocial::Find()) f->GetMyFriends({});
    });
}

std::optional<int> CanvasFriends::ParseFriendId(const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

void CanvasFriends::Add() {
    auto id = ParseFriendId(TextOf(friendId_));
    auto* facade = VarnuSocial::Find();
    auto* canvas = SocialCanvas::Current();
    if (!id || !facade || !canvas) return;
    canvas->Loading(true);
    Engine::Ref<CanvasFriends> self(this);
    int userId = *id;
    facade->SendFriendshipRequest(Friendship::RequestType::Send, userId, [self, userId](const StatusResponse& r) {
        if (auto* c = SocialCanvas::Current()) c->Loading(false);
        if (!self) return;
        auto* f = VarnuSocial::Find();
        if (!r.isSuccess) {
            if (f) f->ShowMessage(r.messageUI);
            return;
        }
        self->onSendRequest.Invoke(userId);
        Clear(self->friendId_);
        if (f) f->ShowMessage(Engine::Localization::Get("S-RequestSent"));
    });
}

} // namespace Varnu::SocialApi::UI
