#pragma once
// A row of a friends or requests list; its buttons accept or ignore the other player's request.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI { class Button; class TextGraphic; }

namespace Varnu::SocialApi::Items {

class FriendItem : public Engine::Component {
    ROADVEX_TYPE(FriendItem)
public:
    Engine::Ref<Engine::UI::TextGraphic> txtUserName;
    Engine::Ref<Engine::UI::Button> btnAccept, btnCancel;
    void Init(int userId, const std::string& userName, bool showButtons, std::function<void()> onSuccess);
};

} // namespace Varnu::SocialApi::Items
