/*
 * Hit-tests a point against the graphics of the canvas on the same object. Each graphic that
 * UISystem::Walk visits is filtered by its flags, the ignored subtree, its rect and its clip.
 * EventSystem holds the raycaster from enable to disable.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

namespace {
bool Below(const GameObject* go, const GameObject* root) {
    for (Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}
} // namespace

GameObject* GraphicRaycaster::Raycast(Vector2 ui, const GameObject* ignore) const {
    Canvas* c = canvas();
    if (!c) return nullptr;
    Vector2 draw = UISystem::ToUISpace(ui);  // the flip is its own inverse
    GameObject* top = nullptr;
    UISystem::Walk(*c, [&](const UISystem::Visit& v) {
        if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
        if (ignore && Below(v.graphic->gameObject(), ignore)) return;
        // No early exit: a later match overwrites an earlier one, so the last match in walk order
        // is returned.
        if (v.ctx.rect.Contains(draw) && v.ctx.clip.Contains(draw)) top = v.graphic->gameObject();
    });
    return top;
}

void GraphicRaycaster::OnEnable() { EventSystem::AddRaycaster(this); }
void GraphicRaycaster::OnDisable() { EventSystem::RemoveRaycaster(this); }

} // namespace Engine::UI
