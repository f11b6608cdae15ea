#pragma once
// Alpha, interactivity and hit blocking for everything below the object.
#include "engine/core/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
    ROADVEX_TYPE(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // A group that ignores the groups above it.
    bool ignoreParentGroups = false;
};

} // namespace Engine::UI
