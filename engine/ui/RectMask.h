#pragma once
// Clips everything drawn below the object to its rect (scroll view viewports).
#include "engine/core/Component.h"

namespace Engine::UI {

class RectMask : public Component {
    ROADVEX_TYPE(RectMask)
};

} // namespace Engine::UI
