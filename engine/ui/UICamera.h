#pragma once
// A camera for screen-space UI: canvases that name it show and take hits only while it is on.
#include "engine/core/Component.h"

namespace Engine::UI {

class UICamera : public Component {
    ROADVEX_TYPE(UICamera)
public:
    int depth = 0;
};

} // namespace Engine::UI
