#pragma once
// Dresses the scene's shared materials for the race's weather once at start: a snowy or a sunny
// main texture, and "_snowAmount" 1 in snow, 0 otherwise. It holds its loads until destroyed.
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"

namespace Game {

struct WeatherMaterial {
    Engine::Assets::AssetReference mat;
    Engine::Assets::AssetReference sunnyTexture;
    Engine::Assets::AssetReference snowyTexture;
};

class TOD_WeatherMaterialEffects : public Engine::Component {
    ROADVEX_TYPE(TOD_WeatherMaterialEffects)
public:
    std::vector<WeatherMaterial> weatherMaterials;
    std::vector<Engine::Assets::AssetReference> snowMaterials;

    void Start() override { SetWeatherMaterials(); }
    void OnDestroy() override;
    void SetWeatherMaterials();

private:
    static bool Snowy();
};

} // namespace Game
