#pragma once
// A debug panel for trying the weather and the sky in a scene: the hour, the preset and its
// variation, the sky's qualities, the sun's shadow type and the cloud toggles. Choices go to
// the weather manager on this device only: the other arena player does not see them.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Light;
namespace UI {
class Dropdown;
class Slider;
class TextGraphic;
class Toggle;
}
}

namespace Game {

class DemoWeather : public Engine::Component {
    ROADVEX_TYPE(DemoWeather)
public:
    Engine::Ref<Engine::UI::Slider> sliderHour;
    Engine::Ref<Engine::UI::TextGraphic> txtHour;
    Engine::Ref<Engine::UI::Dropdown> qualityCloud, qualityMesh, qualityStar;  // optional
    Engine::Ref<Engine::UI::Dropdown> shadowType;                              // optional
    Engine::Ref<Engine::UI::Dropdown> presets;
    Engine::Ref<Engine::UI::Dropdown> presetVariations;
    Engine::Ref<Engine::UI::Toggle> sunRays, cloudShadows, volumetricCloud;  // optional
    Engine::Ref<Engine::Light> sun;
    int preset = -1;  // index into the manager's presets of the one last chosen
    int32_t lastVariation = 0;

    void OnEnable() override;
    void OnDisable() override;

    void OnHourChange(float time);
    void CloudQuality(int value);
    void MeshQuality(int value);
    void StartQuality(int value);
    void ShadowType(int value);
    void OnSunRays(bool value);
    void OnCloudShadows(bool value);
    void OnVolumetricCloud(bool value);
    void OnPreset(int value);
    void OnVariation(int value);

private:
    std::vector<std::function<void()>> listeners_;  // each removes one listener
};

} // namespace Game
