/*
 * Points the render settings at the day or night reflection by asking the sky itself, once in
 * Start and again whenever TOD_EventManager announces a change. The events carry no data;
 * SetCubeMap works out the whole state afresh on every call, so repeating it is harmless.
 */
#include "game/environment/TOD_CubeMapChanger.h"

#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "game/environment/TOD_EventManager.h"

namespace Game {

void TOD_CubeMapChanger::Start() {
    sky.Reset(Engine::Sky::instance());
    SetCubeMap();
    if (auto* events = TOD_EventManager::Find()) {
        events->onDay.AddListener(this, [this] { SetCubeMap(); });
        events->onNight.AddListener(this, [this] { SetCubeMap(); });
    }
}

void TOD_CubeMapChanger::SetCubeMap() {
    using Engine::RenderSettings;
    RenderSettings::ambientMode = Engine::AmbientMode::Skybox;
    // A scene without a sky counts as night.
    bool day = sky && sky->IsDay();
    auto cube = day ? dayCubeMap : nightCubeMap;
    RenderSettings::customReflection = cube;
    // The renderer only reads the custom cube map in custom mode; without one the sky reflects.
    RenderSettings::defaultReflectionMode = cube ? Engine::DefaultReflectionMode::Custom : Engine::DefaultReflectionMode::Skybox;
    RenderSettings::reflectionIntensity = day ? dayIntensity : nightIntensity;
}

} // namespace Game
