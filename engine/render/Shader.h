#pragma once
// The shader library. Shaders are found by name; each is a variant of the renderer's one
// program family, so a material can switch between them freely.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Windscreen: transparent glass with the weather on it (streaks, snow, mist, the wiper sweep).
enum class ShaderKind { Lit, Unlit, Transparent, ParticleAdditive, ParticleAlpha, Sky, UI, Windscreen };
enum class ShaderQuality { Low, High };

// Render queue values: lower draws first.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
} // namespace RenderQueue

class Shader {
public:
    // "Standard", "Standard (Low)", "Standard (High)", "Road", "Road (Low)", "Unlit", "Sprites/Default", "Transparent",
    // "Windscreen", "Standard (Dirt)" (the lit body variant that carries dirt and cleaning values),
    // "Particles/Additive", "Particles/Alpha Blended", "Skybox", "UI". Unknown names give null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static const std::vector<std::string>& Names();

    const std::string& name() const { return name_; }
    ShaderKind kind() const { return kind_; }
    ShaderQuality quality() const { return quality_; }
    // The road variant adds wetness: darker albedo and a sky reflection scaled by "_Wetness".
    bool road() const { return road_; }
    int renderQueue() const { return queue_; }
    bool transparent() const { return queue_ >= RenderQueue::Transparent; }
    // Properties the shader reads; Material::HasProperty answers from this list.
    const std::vector<std::string>& properties() const { return properties_; }
    bool Declares(std::string_view property) const;

    Shader(std::string name, ShaderKind kind, ShaderQuality quality, bool road, int queue, std::vector<std::string> props);

private:
    std::string name_;
    ShaderKind kind_;
    ShaderQuality quality_;
    bool road_;
    int queue_;
    std::vector<std::string> properties_;
};

using ShaderPtr = std::shared_ptr<Shader>;

} // namespace Engine
