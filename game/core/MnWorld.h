#pragma once
// The world root: everything that travels with the road lives under it, and it steps back 100
// units at a time (WorldMove) so coordinates stay small on an endless road.
#include "engine/core/Transform.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnWorld : public Utilities::Singleton<MnWorld> {
    ROADVEX_TYPE(MnWorld)
public:
    // Moves the root by -value.
    void Reposition(const Engine::Vector3& value);
};

} // namespace Game
