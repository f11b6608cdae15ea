#pragma once
// Shows the sky's date and time in a label, in the culture's short patterns.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI { class Text; }

namespace Game {

class TOD_TimeUI : public Engine::Component {
    ROADVEX_TYPE(TOD_TimeUI)
public:
    bool onlyTime = false;
    Engine::Ref<Engine::UI::Text> txtTime;
    std::string culture = "tr-TR";

    void LateUpdate() override;
};

} // namespace Game
