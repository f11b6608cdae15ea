#include "game/core/RandomToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Game {

void RandomToggle::Flip() { gameObject()->SetActive(!gameObject()->activeSelf()); }

void RandomToggle::Awake() {
    Flip();
    // Named calls keep firing while the object is hidden.
    InvokeRepeating("Flip", [this] { Flip(); }, 0.0f, Engine::Random::Range(min, max));
}

} // namespace Game
