/*
 * Both functions look for the collider first and the graphic second, so reading and writing act on
 * the same switch.
 */
#include "game/core/WidgetCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"

namespace Game {

bool WidgetCollider::IsEnabled(const Engine::GameObject* go) {
    if (!go) return false;
    // A disabled collider answers false here, even if the graphic's own flag is on.
    if (auto* c = go->GetComponent<Engine::Collider>()) return c->enabled();
    if (auto* g = go->GetComponent<Engine::UI::Graphic>()) return g->raycastTarget;
    return false;
}

void WidgetCollider::SetEnabled(Engine::GameObject* go, bool value) {
    if (!go) return;
    if (auto* c = go->GetComponent<Engine::Collider>()) c->SetEnabled(value);
    else if (auto* g = go->GetComponent<Engine::UI::Graphic>()) g->raycastTarget = value;
}

} // namespace Game
