/*
 * Shows or hides each child at random on a one-shot timer. Work re-arms it through Enable with a
 * new random delay, so Disable ends the chain by cancelling the pending call.
 */
#include "game/core/ChildRandomToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Game {

namespace {
constexpr const char* kWork = "Work";
} // namespace

void ChildRandomToggle::Enable() { Invoke(kWork, [this] { Work(); }, Engine::Random::Range(min, max)); }

void ChildRandomToggle::Disable() { CancelInvoke(kWork); }

void ChildRandomToggle::Work() {
    for (auto& c : childs)
        if (c) c->SetActive(Engine::Random::Range(0, 3) == 0);
    Enable();
}

} // namespace Game
