#pragma once
// A row of a notifications list: the notice's text.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI { class TextGraphic; }

namespace Varnu::SocialApi::Items {

class NotificationItem : public Engine::Component {
    ROADVEX_TYPE(NotificationItem)
public:
    Engine::Ref<Engine::UI::TextGraphic> txtMessage;
    void Init(const std::string& message);
};

} // namespace Varnu::SocialApi::Items
