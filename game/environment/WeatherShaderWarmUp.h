#pragma once
// Builds at scene load the programs the weather may switch to later: the presets' surface values
// and textures (wet roads, snow), the lightning's flash and the night lamps. Without it each
// compiles on the first frame that needs it (snow's first frame, the first flash).
#include <vector>

#include "engine/render/FrameBuilder.h"
#include "game/environment/WeatherTypes.h"

namespace Game {

// What the presets and the scene's lights may turn on. New switchable features (another light
// or effect) join `litFeatures` here.
Engine::ShaderReach WeatherShaderReach(const std::vector<WeatherPreset>& presets);
// Builds them for the scene as it stands; returns how many programs were built.
int WarmUpWeatherShaders(const std::vector<WeatherPreset>& presets);

} // namespace Game
