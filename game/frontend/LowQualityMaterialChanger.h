#pragma once
// Gives its renderer a cheaper material at creation on the tiers whose flag is set.
#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class Material;
}

namespace Game {

class LowQualityMaterialChanger : public Engine::Component {
    ROADVEX_TYPE(LowQualityMaterialChanger)
public:
    std::shared_ptr<Engine::Material> changeMaterialLow;
    bool changeOnLow = true, changeOnMedium = false, changeOnHigh = false, changeOnUltra = false, changeOnFantastic = false;

    void Awake() override;
};

} // namespace Game
