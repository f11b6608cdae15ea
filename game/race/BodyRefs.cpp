/*
 * Switches the body's light objects by index and hands itself to the RacingBody above, while
 * exhausts add themselves by slot. Null entries and indexes past a list's end are skipped, so a
 * body may leave lights out.
 */
#include "game/race/BodyRefs.h"

#include "engine/core/GameObject.h"
#include "game/race/BuilderExhaust.h"
#include "game/core/MnDebug.h"
#include "game/race/RacingBody.h"

namespace Game {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Show(const std::vector<Engine::Ref<Engine::GameObject>>& list, size_t i, bool on) {
    if (i < list.size()) Show(list[i], on);
}
}

void BodyRefs::Awake() {
    SetFrontLight(1);
    Show(backLights, 0, true);
    if (auto* car = GetComponentInParent<RacingBody>(true)) car->bodyRefs = this;
    else MnDebug::Log(gameObject()->name() + ": no RacingBody above the body (a display car)");
}

void BodyRefs::SetFrontLight(int level) {
    SetSpotLights(level);
    // With three entries, level 1 shows 0 and 1 and hides 2; level 0 still shows entry 0.
    for (size_t i = 0; i < frontLights.size(); ++i) Show(frontLights[i], int(i) <= level);
    Show(backLights, 0, level != 0);
}

void BodyRefs::SetSpotLights(int level) {
    Show(spotlights, 0, level == 1);
    Show(spotlights, 1, level == 2);
}

void BodyRefs::Register(BuilderExhaust& exhaust) {
    // Type 2 on an empty list grows it to three, with 0 and 1 null.
    if (builderExhaust.size() <= exhaust.type) builderExhaust.resize(size_t(exhaust.type) + 1);
    builderExhaust[exhaust.type] = &exhaust;
}

BuilderExhaust* BodyRefs::Exhaust(size_t slot) const { return slot < builderExhaust.size() ? builderExhaust[slot].Get() : nullptr; }

} // namespace Game
