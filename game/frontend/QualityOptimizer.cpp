/*
 * Picks the settings record for the current quality tier, or for the forced one, and hands its
 * values to the camera, the floating origin, the sky and the shadows in turn. The chosen record is
 * copied to CurrentSettings. The far clip distance is also remembered, so that virtual cameras
 * activated later get it too.
 */
#include "game/frontend/QualityOptimizer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/QualitySettings.h"
#include "engine/sky/Sky.h"
#include "utilities/core/FloatingOrigin.h"

namespace Game {

void QualityOptimizer::Start() {
    if (!optimizeOnStart) return;
    // A forced tier is a desk tool; a phone build always runs its real tier.
    auto platform = Engine::Application::platform();
    if (platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer) test = false;
    Optimize();
}

void QualityOptimizer::Optimize() {
    auto* quality = AutoQuality::Find();
    if (!quality) return;
    int tier = quality->valueCurrent;
    if (test) {
        tier = int(testQuality);
        // The level has to change before the record is applied, because OptimizeShadows writes
        // into the quality level in force at that time.
        Engine::QualitySettings::SetQualityLevel(tier);
    }
    const QualitySetting* found = nullptr;
    for (auto& s : settings)
        if (int(s.quality) == tier) {
            found = &s;
            break;
        }
    // A tier without a record changes nothing further, and CurrentSettings keeps its previous
    // values.
    if (!found) return;
    CurrentSettings = found->setting;
    OptimizeCameraDistance(CurrentSettings);
    OptimizeFloatOrigin(CurrentSettings);
    OptimizeWeather(CurrentSettings);
    OptimizeShadows(CurrentSettings);
    OptimizeTraffic(CurrentSettings);
}

void QualityOptimizer::OptimizeCameraDistance(const Setting& setting) { SetCameraDistance(setting.cameraDistance, true); }

void QualityOptimizer::OptimizeFloatOrigin(const Setting& setting) {
    auto* origin = Utilities::FloatingOrigin::Find();
    if (origin && setting.floatOriginDistance > 0) origin->SetThreshold(setting.floatOriginDistance);
}

void QualityOptimizer::OptimizeWeather(const Setting& setting) {
    auto* sky = Engine::Sky::instance();
    if (!sky) return;
    if (auto* clouds = sky->billboardClouds()) clouds->SetActive(setting.volumetricClouds);
}

void QualityOptimizer::OptimizeShadows(const Setting& setting) {
    Engine::LevelShadows s = Engine::QualitySettings::shadows();
    if (setting.shadows == Engine::ShadowQuality::Disable) {
        // Only the mode changes here; the resolution and distance read from the level are written
        // back as they were.
        s.shadows = Engine::ShadowQuality::Disable;
    } else {
        if (setting.shadowResolution <= 0 || setting.shadowDistance <= 0) return;
        s = {setting.shadows, setting.shadowResolution, setting.shadowDistance};
    }
    Engine::QualitySettings::SetShadows(s);
}

// Without addEvent only the active camera changes. After a call with 500 and true, then one with
// 200 and false, the active camera has 200 and the next one activated gets 500.
void QualityOptimizer::SetCameraDistance(float distance, bool addEvent) {
    auto* camera = Engine::Camera::main();
    auto* brain = camera ? camera->gameObject()->GetComponent<Engine::CameraBrain>() : nullptr;
    // Returning here leaves eventAdded_ false, so a later call that finds a brain can still add
    // the listener.
    if (!brain || distance <= 0) return;
    if (addEvent) {
        eventDistance_ = distance;
        // One listener is enough: it reads the distance set last.
        if (!eventAdded_) {
            eventAdded_ = true;
            brain->cameraActivated.AddListener(this, [this](Engine::VirtualCamera* now, Engine::VirtualCamera*) {
                if (now) now->lens.farClipPlane = eventDistance_;
            });
        }
    }
    // The active camera is set directly, since the listener acts only on the next activation.
    if (auto* active = brain->activeVirtualCamera()) active->lens.farClipPlane = distance;
}

} // namespace Game
