#pragma once
// The player's notifications in two tabs: new ones (which opening marks as read) and all.
#include "engine/core/Component.h"
#include "social/UI/RowList.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Button; class TextGraphic; }

namespace Varnu::SocialApi::UI {

class CanvasNotifications : public Engine::Component {
    ROADVEX_TYPE(CanvasNotifications)
public:
    void Init();
    void OnEnable() override;
    void ActiveTab(Engine::GameObject* button, Engine::GameObject* tab);
    void GetNotifications(bool all);

    const RowList& list(bool all) const { return lists_[all ? 1 : 0]; }

private:
    Engine::Ref<Engine::UI::Button> newButton_, allButton_;
    Engine::Ref<Engine::GameObject> tabs_[2];  // new, all
    RowList lists_[2];
    Engine::Ref<Engine::UI::TextGraphic> total_;
};

} // namespace Varnu::SocialApi::UI
