/*
 * Plain data that describes each weather: a preset holds its variations and the shader changes
 * that go with it. The manager picks a preset and variation by index, the mesh effects fade
 * materials to their values, and the warm-up reads the same lists to know which programs to build.
 */
#pragma once
// The weather vocabulary shared by the manager, its effects and the scene pieces. The values are
// stored and sent as 32-bit integers.
#include <string>
#include <vector>

#include "engine/core/WeightedRandomSelector.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace Game {

// Random also serves as the "no weather yet" default in the mesh effects. Renumbering any of these
// enums would change the meaning of stored and sent values.
enum class WeatherType : int { Random = 0, Sunny = 1, Rainy = 2, Snowy = 3, Foggy = 4 };
enum class ParticleType : int { None = 0, Light = 1, Medium = 2, Heavy = 3 };
using WeatherParticleType = ParticleType;
enum class CloudType : int { None = 0, Few = 1, Scattered = 2, Broken = 3, Overcast = 4 };
enum class AtmosphereType : int { Clear = 0, Rain = 1, Storm = 2, Dust = 3, Snow = 4, Fog = 5 };
enum class FogType : int { None = 0, Light = 1, Medium = 2, Heavy = 3 };

const char* Name(WeatherType v);
const char* Name(ParticleType v);

// `maxValue` is where the property goes when the weather begins, over `enableTime`, and `minValue`
// where it goes when it ends, over `disableTime`.
struct ShaderValue {
    std::string name;
    float minValue = 0, maxValue = 1;
    float enableTime = 1, disableTime = 1;
};

struct ShaderTexture {
    std::string name;
    std::shared_ptr<Engine::Texture2D> texture;
};

struct ShaderColor {
    std::string name;
    Engine::Color enableColor = Engine::Color::white();
    Engine::Color disableColor = Engine::Color::black();
    float enableTime = 1, disableTime = 1;
};

struct Variation {
    std::string localization;
    float chance = 1;
    ParticleType particleType = ParticleType::None;
    CloudType cloudType = CloudType::None;
    AtmosphereType atmosphereType = AtmosphereType::Clear;
    FogType fogType = FogType::None;
    bool overrideShaderValues = false;
    // Both lists are read only while `overrideShaderValues` is true; they then replace the
    // preset's list instead of adding to it.
    std::vector<ShaderValue> shaderValues, shaderValuesNight;
};

struct WeatherPreset {
    // Indices into `variations`, filled by the manager's SetSelectors.
    Engine::WeightedRandomSelector<int> variationSelector;
    WeatherType type = WeatherType::Sunny;
    float chance = 1;
    // Order matters: the selector, the manager and the mesh effects all keep indices into this
    // list.
    std::vector<Variation> variations;
    bool changeShaderValues = false;
    // Compared with the material's shader name for an exact match.
    std::vector<std::string> shadersForValues;
    // An empty night list means the day list is used at night too; the same goes for the colours.
    std::vector<ShaderValue> shaderValues, shaderValuesNight;
    std::vector<ShaderColor> shaderColors, shaderColorsNight;
    bool changeShaderTextures = false;
    std::vector<std::string> shadersForTextures;
    std::vector<ShaderTexture> shaderTextures;
    std::vector<ShaderColor> shaderTextureColors;
};

} // namespace Game
