#pragma once
// An exhaust on the mounted body: slot 0 puffs at each gear change, slot 1 is the nitro flame.
#include <vector>

#include "game/race/BuilderMount.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class BuilderExhaust : public BuilderMount {
    ROADVEX_TYPE(BuilderExhaust)
public:
    uint8_t id = 0;  // in the exhaust table
    std::vector<Engine::Ref<Engine::ParticleSystem>> systems;
    bool emit = false;

    void Build(const AssetMainM& record) { Mount(record); }
    // Every system plays once (the shift puff).
    void OneShot();
    // The flame on or off; asking for the state it is in does nothing.
    void Emission(bool on);

    void Awake() override;

protected:
    void Mounted(size_t index, Engine::GameObject& copy) override;
};

} // namespace Game
