#pragma once
// The glass and body materials that carry dirt and wiper-cleaning values: the windscreen's
// cleaned area opens while the wipers run and slowly closes after; dirt is held at zero.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Material;
}

namespace Game {

class HelperCockpit;

class VehicleDirt : public Engine::Component {
    ROADVEX_TYPE(VehicleDirt)
public:
    std::shared_ptr<Engine::Material> frontWindow;  // the windscreen renderer's own instance
    std::vector<std::shared_ptr<Engine::Material>> materials;
    float timeTick = 0;
    float currentIntensity = 0;
    float currentWiper = 0;  // 0..1
    bool isTrailer = false;
    bool dirtEnabled = true;
    Engine::Ref<HelperCockpit> helperCockpit;

    void Initiate();
    void GetMaterials(bool disable);
    void GetDirty();
    void Wipers();

    void Awake() override;
    void LateUpdate() override;
};

} // namespace Game
