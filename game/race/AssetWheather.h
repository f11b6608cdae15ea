#pragma once
// A race weather look: sky box, ambient light, fog, an optional background box, the emission
// level of the scene's shared materials and the effect sets, one drawn per race.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/core/AssetMainM.h"
#include "game/race/AssetWheatherEffect.h"

namespace Game {

class AssetWheather : public AssetMainM {
    ROADVEX_TYPE(AssetWheather)
public:
    Engine::MaterialPtr skybox;
    float emission = 0;
    Engine::Color ambientColor = Engine::Color(0.2f, 0.2f, 0.22f, 1);
    float ambientIntensity = 1;
    Engine::Color fogColor = Engine::Color(0.5f, 0.5f, 0.5f, 1);
    float fogDensity = 0.01f;
    std::string bgBox;  // prefab name
    std::vector<Engine::Ref<AssetWheatherEffect>> wheatherEffects;
};

} // namespace Game
