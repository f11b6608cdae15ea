/*
 * Derives the ambient colour and the sky look from static settings, resets those settings, and
 * looks up lightmaps by index. Nothing is cached, so a changed setting counts from the next call.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {

Color RenderSettings::EffectiveAmbient() {
    Color c = ambientMode == AmbientMode::Skybox ? ambientSkyColor : ambientLight;
    return Color(c.r * ambientIntensity, c.g * ambientIntensity, c.b * ambientIntensity, 1);
}

SkyLook RenderSettings::CurrentSkyLook() {
    SkyLook l;
    // Whatever the source wrote into `l` before answering false stays there and is tinted below.
    if (skyLookSource && skyLookSource(l)) return l;
    if (skybox) {
        Color tint = skybox->GetColor("_Tint", Color::white());
        float exposure = skybox->GetFloat("_Exposure", 1);
        // With a white tint, exposure 2 takes the default zenith blue from 0.9 to 1.8.
        for (Color* c : {&l.zenith, &l.horizon, &l.ground, &l.sunColor, &l.cloudColor})
            *c = Color(c->r * tint.r * exposure, c->g * tint.g * exposure, c->b * tint.b * exposure, 1);
    }
    return l;
}

void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::Exponential;
    fogDensity = 0.01f;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    fogDistanceScale = 1;
    ambientMode = AmbientMode::Flat;
    ambientLight = Color(0.2f, 0.2f, 0.22f, 1);
    ambientIntensity = 1;
    ambientSkyColor = Color(0.35f, 0.4f, 0.5f, 1);
    skybox = nullptr;
    sun = nullptr;
    defaultReflectionMode = DefaultReflectionMode::Skybox;
    customReflection = nullptr;
    reflectionIntensity = 1;
    // Renderers that still hold a lightmap index get null from At after this.
    LightmapSettings::lightmaps.clear();
}

std::shared_ptr<Texture2D> LightmapSettings::At(int index) {
    if (index < 0 || index >= static_cast<int>(lightmaps.size())) return nullptr;
    return lightmaps[index].lightmapColor;
}

} // namespace Engine
