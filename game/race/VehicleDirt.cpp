/*
 * Finds the materials that take dirt and wiper values and writes shader properties to them.
 * Initiate comes first: on low and medium devices it only has the shaders optimized and disables
 * the component, otherwise it gathers the materials and resets them. After that LateUpdate
 * rewrites the dirt value about once a second and moves the wiper value every frame.
 */
#include "game/race/VehicleDirt.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/HelperCockpit.h"
#include "game/race/RaceHooks.h"
#include "game/race/VehicleWindows.h"

namespace Game {

void VehicleDirt::Awake() {
    helperCockpit = GetComponent<HelperCockpit>();
    // A missing preference counts as enabled.
    dirtEnabled = Engine::PlayerPrefs::GetInt("DirtEnabled", 1) == 1;
}

void VehicleDirt::Initiate() {
    const RaceHooks& hooks = RaceHooks::ins();
    if (hooks.IsLowDevice() || hooks.IsMediumDevice()) {
        GetMaterials(true);
        SetEnabled(false);
        return;
    }
    GetMaterials(false);
    currentIntensity = 0;
    for (auto& m : materials) {
        if (!m) continue;
        m->SetFloat("_DirtIntensity", currentIntensity);
        m->SetFloat("_CleanRot", 0);
        m->SetVector("_CleanLocV3", Engine::Vector4(20000, 20000, 20000, 0));
    }
}

// With disable set, the work ends after the shader pass and both frontWindow and the material list
// stay as they were.
void VehicleDirt::GetMaterials(bool disable) {
    std::vector<Engine::MeshRenderer*> renderers = GetComponentsInChildren<Engine::MeshRenderer>(true);
    RaceHooks::ins().OptimizeShaders(renderers);
    if (disable) return;
    if (!isTrailer)
        if (auto* windows = GetComponent<VehicleWindows>(); windows && windows->windowFront)
            if (auto* r = windows->windowFront->gameObject()->GetComponent<Engine::MeshRenderer>()) frontWindow = r->material();
    // A trailer is searched by shared materials first, so only renderers with a matching slot are
    // asked for their own materials. A slot keeps its index, because the same position is then
    // read from the renderer's own list.
    std::vector<std::pair<Engine::MeshRenderer*, size_t>> slots;
    if (isTrailer)
        for (auto* r : renderers) {
            const auto& shared = r->sharedMaterials();
            for (size_t s = 0; s < shared.size(); ++s)
                if (shared[s] && shared[s]->HasProperty("_CleanLocV3")) slots.emplace_back(r, s);
        }
    materials.clear();
    for (auto [r, s] : slots) {
        const auto& own = r->materials();
        if (s < own.size()) materials.push_back(own[s]);
    }
    // A car contributes just its windscreen, so its list holds at most one entry, while a
    // trailer's holds its matching body slots.
    if (!isTrailer && frontWindow) materials.push_back(frontWindow);
}

void VehicleDirt::GetDirty() {
    currentIntensity = 0;
    for (auto& m : materials)
        if (m) m->SetFloat("_DirtIntensity", currentIntensity);
}

void VehicleDirt::LateUpdate() {
    float dt = Engine::Time::deltaTime();
    if (timeTick < 1) {
        timeTick += dt;
    } else {
        timeTick = 0;
        GetDirty();
    }
    Wipers();
}

void VehicleDirt::Wipers() {
    if (isTrailer || !frontWindow) return;
    float dt = Engine::Time::deltaTime();
    bool running = helperCockpit && helperCockpit->isWiperRunning;
    // From 0 the value reaches 1 after 2 seconds of wiping, and takes 100 seconds to fall back;
    // the clamp holds it at either end.
    currentWiper = Engine::Mathf::Clamp01(currentWiper + dt * (running ? 0.5f : -0.01f));
    // The cockpit's windscreen material is the one the inside view draws.
    auto& target = helperCockpit && helperCockpit->frontWindow ? helperCockpit->frontWindow : frontWindow;
    target->SetFloat("_Wiper", currentWiper);
}

} // namespace Game
