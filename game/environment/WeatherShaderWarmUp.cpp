/*
 * Collects what the presets and the scene's lights could switch on into one ShaderReach and hands
 * it to the graphics layer to build. The reach holds plain pointers to the presets' textures, so
 * the presets must outlive its use.
 */
#include "game/environment/WeatherShaderWarmUp.h"

#include <algorithm>

#include "engine/core/SceneQuery.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace Game {

namespace {

// A property counts only if one end of its range is above zero: 0 to 0.8 is added, 0 to 0 is not.
// Each shader and property pair is added once, however many lists name it.
void AddValues(Engine::ShaderReach& reach, const std::vector<std::string>& shaders, const std::vector<ShaderValue>& values) {
    for (auto& shader : shaders)
        for (auto& v : values) {
            if (std::max(v.minValue, v.maxValue) <= 0) continue;
            bool known = std::any_of(reach.values.begin(), reach.values.end(),
                                     [&](auto& r) { return r.shader == shader && r.property == v.name; });
            if (!known) reach.values.push_back({shader, v.name});
        }
}

} // namespace

Engine::ShaderReach WeatherShaderReach(const std::vector<WeatherPreset>& presets) {
    using namespace Engine;
    ShaderReach reach;
    for (auto& p : presets) {
        if (p.changeShaderTextures)
            for (auto& shader : p.shadersForTextures)
                for (auto& t : p.shaderTextures)
                    if (t.name == "_MainTex" && t.texture) reach.mainTextures.push_back({shader, t.texture.get()});
        // Skips only the value lists, so the texture step has to stay above it.
        if (!p.changeShaderValues) continue;
        AddValues(reach, p.shadersForValues, p.shaderValues);
        AddValues(reach, p.shadersForValues, p.shaderValuesNight);
        // Lists of variations that don't override are left out, as GetShaderValues never picks
        // them.
        for (auto& v : p.variations)
            if (v.overrideShaderValues) {
                AddValues(reach, p.shadersForValues, v.shaderValues);
                AddValues(reach, p.shadersForValues, v.shaderValuesNight);
            }
    }
    // Lights switched off now may come on later: lamps at night, the lightning's own light.
    for (Light* light : FindObjectsOfType<Light>(true)) {
        if (light->type == LightType::Point) reach.litFeatures |= ShaderFeature::PointLights;
        // The sun must be set in RenderSettings before this runs, or it would itself count as a
        // flash light.
        if (light->type == LightType::Directional && light != RenderSettings::sun) reach.litFeatures |= ShaderFeature::Flash;
    }
    // Day and night cube maps come in on the first frame's day or night event.
    reach.cubeReflection = true;
    return reach;
}

int WarmUpWeatherShaders(const std::vector<WeatherPreset>& presets) {
    return Engine::Graphics::WarmUpShaders(WeatherShaderReach(presets));
}

} // namespace Game
