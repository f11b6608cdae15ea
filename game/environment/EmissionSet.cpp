/*
 * Gathers emissive materials in stages, then recolours them on time and weather events. Awake
 * lists the renderers, Start delays Set by 0.2 seconds, and Set queues CollectTask on the shared
 * tasker. That task runs Collect, which keeps the materials, colours them and subscribes to the
 * events. The renderer list serves this one pass and is dropped after it. OnDestroy stops pending
 * work and removes the listeners.
 */
#include "game/environment/EmissionSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/environment/TOD_EventManager.h"
#include "utilities/core/CoroutineTasker.h"

namespace Game {

void EmissionSet::Awake() {
    meshes = GetMeshes();
    hasMeshes = true;
}

void EmissionSet::Start() {
    Invoke("Set", [this] { Set(); }, 0.2f);
}

std::vector<Engine::Ref<Engine::MeshRenderer>> EmissionSet::GetMeshes() const {
    std::vector<Engine::Ref<Engine::MeshRenderer>> out;
    // Judged by the children's own flags: during activation the hierarchy flags below us are
    // not yet up to date.
    for (auto* r : GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        bool active = true;
        // Walks from the renderer up to, but not including, this object; a single inactive step on
        // the way rules the renderer out.
        for (auto* t = r->transform(); t && t != transform(); t = t->parent()) active = active && t->gameObject()->activeSelf();
        if (active) out.emplace_back(r);
    }
    return out;
}

void EmissionSet::Set() {
    if (!TOD_EventManager::Find()) return;
    Utilities::CoroutineTasker::ins()->Add(CollectTask(Engine::Ref<EmissionSet>(this)), "", 5);
}

// Runs on the tasker, so the component may be gone by the time it comes up.
Engine::Routine EmissionSet::CollectTask(Engine::Ref<EmissionSet> self) {
    if (!self || !self->gameObject()->activeInHierarchy()) co_return;
    if (!self->hasMeshes) {
        Engine::Debug::LogError(self->gameObject()->name() + " Meshes are Null!! (EmissionSet)");
    } else {
        // Collect runs as the component's own coroutine, so StopAllCoroutines in OnDestroy covers
        // it. The object may be destroyed during the wait, which is why self is tested again
        // below.
        co_await self->StartCoroutine(self->Collect());
    }
    if (self) {
        self->meshes.clear();
        // With the flag down, a later Set logs the error above instead of collecting and
        // subscribing a second time.
        self->hasMeshes = false;
    }
}

Engine::Routine EmissionSet::Collect() {
    if (!gameObject()->activeInHierarchy()) co_return;
    for (auto& r : meshes) {
        if (!r) continue;
        // These are shared materials, so the colour also reaches renderers outside this object
        // that use them. One used by two renderers here is listed twice and simply gets the same
        // colour twice.
        for (auto& m : r->sharedMaterials())
            if (m && m->HasProperty("_EmissionColor")) materials.push_back(m);
    }
    // Coloured once now, because the events only announce later changes.
    SetMaterialEmissions();
    if (auto* events = TOD_EventManager::Find()) {
        listeners_.push_back({events->onDay.AddListener(this, [this] { SetMaterialEmissions(); }),
                              events->onDayToNight.AddListener(this, [this] { SetMaterialEmissions(); }),
                              events->onNight.AddListener(this, [this] { SetMaterialEmissions(); }),
                              events->onWeatherChange.AddListener(
                                  this, [this](WeatherType w, ParticleType p) { SetMaterialEmissions(w, p); })});
    }
    co_await Engine::NextFrame();
}

void EmissionSet::SetMaterialEmissions() {
    Engine::Color c = GetEmissionStatus() ? colorNight : colorDay;
    for (auto& m : materials)
        if (m) m->SetColor("_EmissionColor", c);
}

// The event's arguments are not needed: the manager is asked for its present state instead.
void EmissionSet::SetMaterialEmissions(WeatherType, ParticleType) { SetMaterialEmissions(); }

bool EmissionSet::GetEmissionStatus() const {
    auto* events = TOD_EventManager::Find();
    // Without a manager the answer is false, which gives the day colour.
    return events && events->GetEmissionStatus();
}

void EmissionSet::OnDestroy() {
    StopAllCoroutines();
    CancelInvoke();
    // The editor's shared-material fix list does not exist on the phone build.
    if (auto* events = TOD_EventManager::Find()) {
        for (auto& l : listeners_) {
            events->onDay.RemoveListener(l.day);
            events->onDayToNight.RemoveListener(l.dayToNight);
            events->onNight.RemoveListener(l.night);
            events->onWeatherChange.RemoveListener(l.weather);
        }
    }
    listeners_.clear();
}

} // namespace Game
