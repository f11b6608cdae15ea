/*
 * Chooses one weather preset as the scene wakes and pushes it into the global render settings, the
 * listed materials, the background and the effects camera. GetRandom has to run first, because
 * SetSettings and SetScene read the preset it leaves in assetWheather. The preset's emission then
 * decides both the material colour and whether the scene objects show. OnDisable sets those two
 * back to fixed values.
 */
#include "game/race/MnRenderSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/race/MnEffectsCam.h"

namespace Game {

void MnRenderSettings::Awake() {
    GetRandom();
    SetSettings();
}

void MnRenderSettings::OnDisable() {
    SetEmissions(kRestoredEmission);
    SetSceneObjects(true);
}

void MnRenderSettings::GetRandom() {
    // A preset already assigned is kept, and an empty list leaves none, so the draw below only
    // runs on a list with entries.
    if (assetWheather || assetWheathers.empty()) return;
    assetWheather = assetWheathers[Engine::Random::SceneryRange(0, static_cast<int>(assetWheathers.size()))];
}

void MnRenderSettings::SetSettings() {
    SetScene();
    // Without a preset the emission is 0, which also hides the scene objects. The comparison below
    // is strict: 0.5 hides them, 0.6 shows them.
    float emission = assetWheather ? assetWheather->emission : 0;
    SetEmissions(emission);
    SetSceneObjects(emission > kDarkAbove);
}

void MnRenderSettings::SetScene() {
    if (!assetWheather) return;
    auto& w = *assetWheather;
    // A scene with a sky and a weather manager drives fog, ambient and sky itself.
    if (Engine::Sky::instance() && TOD_WeatherManager::Find()) {
        Engine::Debug::LogWarning("MnRenderSettings: the sky and weather manager own this scene's fog, ambient and sky; "
                                  "the weather preset's render settings are not applied");
    } else {
        Engine::RenderSettings::skybox = w.skybox;
        Engine::RenderSettings::ambientLight = w.ambientColor;
        Engine::RenderSettings::ambientIntensity = w.ambientIntensity;
        Engine::RenderSettings::fogColor = w.fogColor;
        Engine::RenderSettings::fogDensity = w.fogDensity;
    }
    // Runs after either branch, so a scene with its own sky still gets the background box and the
    // camera effects.
    if (!w.bgBox.empty() && !Engine::Instantiate(w.bgBox))
        Engine::Debug::LogWarning("MnRenderSettings: no background box prefab \"" + w.bgBox + "\"");
    auto* cam = MnEffectsCam::Find();
    if (!cam || w.wheatherEffects.empty()) return;
    auto& set = w.wheatherEffects[Engine::Random::SceneryRange(0, static_cast<int>(w.wheatherEffects.size()))];
    if (!set) return;
    if (!set->effectFX.empty()) cam->Set2DSound(set->effectFX);
    if (!set->effect2D.empty()) cam->Set2D(set->effect2D);
    if (!set->effect3D.empty()) cam->Set3D(set->effect3D);
}

void MnRenderSettings::SetEmissions(float value) {
    // The shader reads a colour: a bare float would switch the emission off.
    for (auto& m : materials)
        if (m) m->SetColor("_EmissionColor", Engine::Color(value, value, value, 1));
}

void MnRenderSettings::SetSceneObjects(bool value) {
    for (auto& o : sceneObjects)
        if (o) o->SetActive(value);
}

} // namespace Game
