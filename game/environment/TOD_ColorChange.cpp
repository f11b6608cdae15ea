/*
 * Finds the first hour range holding the sky's present hour and paints its colour on the
 * renderer's shared material or its own one. Start paints once and the events of TOD_EventManager
 * repeat it; OnDestroy sets a painted shared material to defaultColor, since it can outlive this
 * component.
 */
#include "game/environment/TOD_ColorChange.h"

#include "engine/render/MeshRenderer.h"
#include "engine/sky/Sky.h"
#include "game/environment/TOD_EventManager.h"

namespace Game {

void TOD_ColorChange::Awake() {
    if (!renderer) renderer.Reset(GetComponent<Engine::MeshRenderer>());
}

void TOD_ColorChange::Start() {
    SetColor();
    // Owned listeners: they go with this component, whatever the event manager's lifetime.
    if (auto* events = TOD_EventManager::Find()) {
        events->onDay.AddListener(this, [this] { SetColor(); });
        events->onNight.AddListener(this, [this] { SetColor(); });
    }
}

void TOD_ColorChange::SetColor() {
    auto* sky = Engine::Sky::instance();
    if (!sky || !renderer) return;
    float hour = sky->Cycle.hour;
    for (auto& t : times) {
        // A range from 6 to 18 takes 6.0 but not 18.0. One from 22 to 4 holds no hour, so a span
        // over midnight needs two entries.
        if (hour < t.timeRange.x || hour >= t.timeRange.y) continue;
        if (t.sharedMaterial && renderer->sharedMaterial()) renderer->sharedMaterial()->SetMainColor(t.color);
        else if (auto m = renderer->material()) m->SetMainColor(t.color);
        return;
    }
}

void TOD_ColorChange::OnDestroy() {
    if (!renderer) return;
    for (auto& t : times)
        if (t.sharedMaterial && renderer->sharedMaterial()) renderer->sharedMaterial()->SetMainColor(defaultColor);
}

} // namespace Game
