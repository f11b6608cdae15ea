/*
 * Hides every listed object before showing the drawn one, so earlier states do not matter; drawing
 * an empty reference leaves all hidden.
 */
#include "game/core/RandomEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Game {

void RandomEnabler::RandomEnable() {
    if (objs.empty()) return;
    for (auto& o : objs)
        if (o) o->SetActive(false);
    auto& pick = objs[Engine::Random::Range(0, static_cast<int>(objs.size()))];
    if (pick) pick->SetActive(true);
}

} // namespace Game
