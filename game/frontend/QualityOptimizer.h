#pragma once
// Applies one settings record per quality tier at start (camera far clip, floating-origin
// threshold, the sky's billboard clouds, the sun's shadows) and holds the developer switch that
// forces a tier.
#include <vector>

#include "engine/render/QualitySettings.h"

#include "game/frontend/AutoQuality.h"
#include "utilities/core/Singleton.h"

namespace Engine {
class VirtualCamera;
}

namespace Game {

class QualityOptimizer : public Utilities::Singleton<QualityOptimizer> {
    ROADVEX_TYPE(QualityOptimizer)
public:
    struct Setting {
        float cameraDistance = 0;  // 0 or less: leave the camera alone
        int trafficMaxVehicle = 0, trafficDestroyDistance = 0, trafficSpawnDistance = 0;  // carried only
        float floatOriginDistance = 0;  // 0 or less: leave the threshold alone
        bool volumetricClouds = true;
        // Written into the applied quality level. Disable turns shadows off; otherwise a
        // resolution or distance of 0 or less leaves the level's shadows alone.
        Engine::ShadowQuality shadows = Engine::ShadowQuality::All;
        int shadowResolution = 0;
        float shadowDistance = 0;  // the Showroom's units (RenderSettings::sceneScale)
    };
    struct QualitySetting {
        Quality quality = Quality::Low;
        Setting setting;
    };

    bool optimizeOnStart = true;
    std::vector<QualitySetting> settings;
    bool test = false;
    Quality testQuality = Quality::Low;
    Setting CurrentSettings;

    void Start() override;
    void Optimize();
    void SetCameraDistance(float distance, bool addEvent);
    void OptimizeCameraDistance(const Setting& setting);
    void OptimizeFloatOrigin(const Setting& setting);
    void OptimizeWeather(const Setting& setting);
    void OptimizeShadows(const Setting& setting);
    void OptimizeTraffic(const Setting& setting) {}

private:
    float eventDistance_ = 0;
    bool eventAdded_ = false;
};

} // namespace Game
