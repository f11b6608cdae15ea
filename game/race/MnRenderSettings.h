#pragma once
// Picks the race's weather look when the scene starts (unless the scene names one) and applies
// it; puts the shared emission and the dark-look objects back when the scene ends.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/race/AssetWheather.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnRenderSettings : public Utilities::Singleton<MnRenderSettings> {
    ROADVEX_TYPE(MnRenderSettings)
public:
    std::vector<Engine::Ref<AssetWheather>> assetWheathers;
    Engine::Ref<AssetWheather> assetWheather;
    std::vector<Engine::MaterialPtr> materials;
    std::vector<Engine::Ref<Engine::GameObject>> sceneObjects;

    static constexpr float kDarkAbove = 0.5f;
    static constexpr float kRestoredEmission = 0.75f;

    void Awake() override;
    void OnDisable() override;

    void GetRandom();
    void SetSettings();
    void SetScene();
    void SetEmissions(float value);
    void SetSceneObjects(bool value);
};

} // namespace Game
