#include "content/QualityTiers.h"

#include "engine/core/GameObject.h"
#include "game/frontend/AutoQuality.h"
#include "game/frontend/QualityOptimizer.h"
#include "game/frontend/ShaderQualityManager.h"

namespace Content {

using Game::Quality;

Game::AutoQuality* BuildQualityTiers() {
    auto* go = Engine::GameObject::Create("Quality");
    // Filled while inactive: each component reads its table when it wakes.
    go->SetActive(false);
    auto* tiers = go->AddComponent<Game::AutoQuality>();
    // Thresholds of the hardware score (1 = a 4-core, 2 GB, 1 GB-VRAM, shader-3.0 phone).
    tiers->infoQuality = {{"Low", {0, 0}}, {"Medium", {0.5f, 0.55f}}, {"High", {0.8f, 0.85f}},
                          {"Ultra", {1.1f, 1.2f}}, {"Fantastic", {1.6f, 1.8f}}};
    auto* optimizer = go->AddComponent<Game::QualityOptimizer>();
    // Shadows: none on the weakest phones, hard ones only on the next, then a finer and
    // longer map per tier (distances in the Showroom's units, four times the race's).
    using Engine::ShadowQuality;
    optimizer->settings = {
        {Quality::Low, {.cameraDistance = 250, .floatOriginDistance = 500, .volumetricClouds = false, .shadows = ShadowQuality::Disable}},
        {Quality::Medium,
         {.cameraDistance = 400, .floatOriginDistance = 750, .volumetricClouds = false, .shadows = ShadowQuality::HardOnly,
          .shadowResolution = 1024, .shadowDistance = 48}},
        {Quality::High, {.cameraDistance = 600, .floatOriginDistance = 1000, .shadowResolution = 1024, .shadowDistance = 64}},
        {Quality::Ultra, {.cameraDistance = 800, .floatOriginDistance = 1000, .shadowResolution = 2048, .shadowDistance = 80}},
        {Quality::Fantastic, {.cameraDistance = 1000, .floatOriginDistance = 1000, .shadowResolution = 2048, .shadowDistance = 96}},
    };
    auto* shaders = go->AddComponent<Game::ShaderQualityManager>();
    shaders->shaders = {{nullptr, nullptr, "Standard", "Standard (Low)", Game::OptimizeLevel::Medium},
                        {nullptr, nullptr, "Road", "Road (Low)", Game::OptimizeLevel::Low}};
    go->SetActive(true);
    return tiers;
}

} // namespace Content
