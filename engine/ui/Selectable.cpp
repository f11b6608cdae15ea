#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    Refresh();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    Refresh();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

void Selectable::Refresh() {
    if (!targetGraphic) return;
    Color c = !IsInteractable() ? colors.disabledColor : down_ ? colors.pressedColor : hover_ ? colors.highlightedColor : colors.normalColor;
    targetGraphic->SetTint(c);
}

} // namespace Engine::UI
