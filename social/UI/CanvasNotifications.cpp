#include "social/UI/CanvasNotifications.h"

#include "engine/core/GameObject.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {

void CanvasNotifications::Init() {
    auto* root = gameObject();
    for (int i = 0; i < 2; ++i) {
        tabs_[i] = Engine::Ref<Engine::GameObject>(FindControl(root, "tab_Notifications_" + std::to_string(i + 1)));
        if (tabs_[i]) lists_[i].Find(tabs_[i].Get(), "item_Notification", "loading_Notification", "Content", "lbl_NoData");
    }
    newButton_ = FindControl<Engine::UI::Button>(root, "btn_Notifications_New");
    allButton_ = FindControl<Engine::UI::Button>(root, "btn_Notifications_All");
    total_ = FindControl<Engine::UI::TextGraphic>(root, "txt_Notifications_Total");
    if (newButton_)
        newButton_->onClick.AddListener(this, [this] {
            GetNotifications(false);
            ActiveTab(newButton_ ? newButton_->gameObject() : nullptr, tabs_[0].Get());
        });
    if (allButton_)
        allButton_->onClick.AddListener(this, [this] {
            GetNotifications(true);
            ActiveTab(allButton_ ? allButton_->gameObject() : nullptr, tabs_[1].Get());
        });
    OnClick(root, "btn_Notifications_Close", this, [this] { SocialCanvas::CanvasStatus(gameObject(), false); });
}

void CanvasNotifications::OnEnable() {
    // Opening shows everything and marks nothing as read; only the new tab does.
    ActiveTab(allButton_ ? allButton_->gameObject() : nullptr, tabs_[1].Get());
    GetNotifications(true);
}

void CanvasNotifications::ActiveTab(Engine::GameObject* button, Engine::GameObject* tab) {
    for (auto* b : {newButton_.Get(), allButton_.Get()})
        if (b)
            if (auto* sign = Extensions::FindObject(b->gameObject(), "Active")) sign->SetActive(false);
    for (auto& t : tabs_) SetActive(t, false);
    if (button)
        if (auto* sign = Extensions::FindObject(button, "Active")) sign->SetActive(true);
    if (tab) tab->SetActive(true);
}

void CanvasNotifications::GetNotifications(bool all) {
    RowList& list = lists_[all ? 1 : 0];
    int request = list.Begin();
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    Engine::Ref<CanvasNotifications> self(this);
    facade->GetNotifications(all, [self, all, request](const NotificationResponse& r) {
        if (!self) return;
        RowList& list = self->lists_[all ? 1 : 0];
        if (!list.IsLatest(request) || !r.status.isSuccess) return;
        const auto& items = r.notifications ? *r.notifications : std::vector<NotificationResponse::Notification>{};
        SetText(self->total_, std::to_string(items.size()));
        if (!all)
            if (auto* f = VarnuSocial::Find()) f->MarkNotifications({});
        list.Loaded(items.empty());
        for (size_t i = 0; i < items.size(); ++i) {
            auto* row = list.AddRow();
            if (!row) break;
            if (auto* t = Extensions::FindObject(row, "txtNotification"))
                if (auto* text = t->GetComponent<Engine::UI::TextGraphic>()) text->SetText(items[i].message);
            ShadeRow(row, int(i));
        }
    });
}

} // namespace Varnu::SocialApi::UI
