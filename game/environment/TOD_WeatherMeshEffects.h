#pragma once
// Changes the look of scene surfaces with the weather (wet roads in rain, snow on the ground):
// shader values, colours and textures of the materials whose shaders the current preset names,
// faded in when a weather begins and out when it ends, with night values; and objects that
// belong to one weather.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/environment/WeatherTypes.h"

namespace Engine { class MeshRenderer; }

namespace Game {

struct PresetEffect {
    WeatherType weather = WeatherType::Random;
    std::vector<Engine::Ref<Engine::GameObject>> enableObjects;
};

class TOD_WeatherMeshEffects : public Engine::Component {
    ROADVEX_TYPE(TOD_WeatherMeshEffects)
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    std::vector<PresetEffect> effects;
    WeatherType previousWeather = WeatherType::Random;
    // The manager's variation at the end of the last run (preset and index; -1 for none).
    int previousPreset = -1, previousVariation = -1;
    std::string _weatherCheck = "_EnableWeather";

    void Start() override;
    void OnDestroy() override;

    Engine::Routine SetRainRenderers(bool onEnable);
    void Effects(WeatherType weather, ParticleType particle);
    void OnDayNight();
    std::vector<Engine::MaterialPtr> GetMaterials(Engine::MeshRenderer& r, const std::vector<std::string>& shaders);
    static const std::vector<ShaderValue>& GetShaderValues(const WeatherPreset& preset, const Variation* variation);
    static const std::vector<ShaderColor>& GetShaderColors(const WeatherPreset& preset);
    void PlanarReflections();
    bool CheckActive() const { return true; }

private:
    static bool Night();
    bool WeatherEnabled(const Engine::MaterialPtr& m) const;
    // The copies this component made, so a later run reuses them instead of copying again.
    std::set<const Engine::Material*> copies_;
    int weatherListener_ = 0, dayListener_ = 0, nightListener_ = 0;
    bool listening_ = false;
};

} // namespace Game
