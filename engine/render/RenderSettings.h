#pragma once
// Scene-wide lighting: exponential fog, ambient light (flat colour or from the sky), the skybox,
// the reflection cube map, and the scene lightmap array.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SkyLook.h"
#include "engine/render/Texture.h"

namespace Engine {

class Light;

enum class AmbientMode { Flat, Skybox };
enum class FogMode { Exponential, ExponentialSquared };
enum class DefaultReflectionMode { Skybox, Custom };

class RenderSettings {
public:
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Exponential;
    static inline float fogDensity = 0.01f;
    static inline Color fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    // Fog thickens by this factor in a scene built smaller than the one its densities were
    // chosen for (weather presets carry one set of densities for every scene).
    static inline float fogDistanceScale = 1;

    static inline AmbientMode ambientMode = AmbientMode::Flat;
    static inline Color ambientLight = Color(0.2f, 0.2f, 0.22f, 1);
    static inline float ambientIntensity = 1;
    // What the sky last fed in (used when ambientMode is Skybox).
    static inline Color ambientSkyColor = Color(0.35f, 0.4f, 0.5f, 1);

    static inline MaterialPtr skybox;
    static inline Light* sun = nullptr;

    static inline DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    static inline std::shared_ptr<Cubemap> customReflection;
    static inline float reflectionIntensity = 1;

    // The ambient colour the renderer uses this frame.
    static Color EffectiveAmbient();

    // The sky system fills in its look and answers true while one is running. It is code, not
    // scene state: Reset leaves it in place.
    static inline bool (*skyLookSource)(SkyLook& out) = nullptr;
    // The dome drawn this frame: the sky system's look, else a clear noon tinted by the skybox material.
    static SkyLook CurrentSkyLook();
    static void Reset();
};

struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
};

class LightmapSettings {
public:
    static inline std::vector<LightmapData> lightmaps;
    // Null when the index is outside the array or the entry has no texture.
    static std::shared_ptr<Texture2D> At(int index);
};

} // namespace Engine
