/*
 * Registers with the BodyRefs above, builds the record for its id and keeps one particle system
 * per mount point for OneShot and Emission to drive.
 */
#include "game/race/BuilderExhaust.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/race/BodyRefs.h"
#include "game/race/CarParts.h"

namespace Game {

void BuilderExhaust::Awake() {
    BuilderMount::Awake();
    if (auto* refs = GetComponentInParent<BodyRefs>(true)) refs->Register(*this);
    systems.resize(points.size());
    if (auto* record = CarParts::Exhaust(id)) Build(*record);
}

void BuilderExhaust::Mounted(size_t index, Engine::GameObject& copy) {
    systems.resize(points.size());
    // The old system goes before its slot is overwritten, as the slot is how this class reaches
    // it. A copy without a particle system leaves null, which the loops skip.
    if (systems[index]) Engine::Object::DestroyImmediate(systems[index].Get());
    systems[index] = copy.GetComponentInChildren<Engine::ParticleSystem>(true);
}

void BuilderExhaust::OneShot() {
    for (auto& s : systems)
        if (s) s->Play();
}

void BuilderExhaust::Emission(bool on) {
    // Repeating the same state does not restart the systems.
    if (on == emit) return;
    emit = on;
    for (auto& s : systems) {
        if (!s) continue;
        if (on) {
            s->gameObject()->SetActive(true);
            s->Play();
        } else {
            s->Stop();
            s->gameObject()->SetActive(false);
        }
    }
}

} // namespace Game
