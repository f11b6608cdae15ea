#pragma once
// A mount: copies a catalogue part's object onto each of its points, replacing the previous
// copies. Body, wheel, light-set and exhaust mounts build this way.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Game {

class AssetMainM;

class BuilderMount : public Engine::Component {
    ROADVEX_TYPE(BuilderMount)
public:
    uint8_t type = 0;
    std::vector<Engine::Ref<Engine::Transform>> points;
    std::vector<Engine::Ref<Engine::GameObject>> objs;

    // One copy of the record's object per point. Each previous copy goes first, at once, so
    // nothing finds it in the same frame; the new copy wakes only once it sits on its point.
    void Mount(const AssetMainM& record);
    void Awake() override { objs.resize(points.size()); }

protected:
    // Runs for each new copy, before it wakes.
    virtual void Mounted(size_t index, Engine::GameObject& copy) {}
};

} // namespace Game
