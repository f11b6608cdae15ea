/*
 * Drives the lightmap pieces through one coroutine, _SetLightMaps, which either applies the day or
 * night set or only refreshes what the pieces have. LightmapOffice feeds the list: it registers
 * its piece and applies the present set at once, then on destruction removes it and has the rest
 * rebuilt.
 */
#include "game/environment/TOD_LightMapSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSettings.h"
#include "game/environment/PrefabLightmapData.h"
#include "game/environment/TOD_EventManager.h"

namespace Game {

using Engine::LightmapSettings;

namespace {
// Without an event manager it counts as night.
bool IsDayNow() {
    auto* events = TOD_EventManager::Find();
    return events && events->isDay;
}
} // namespace

void TOD_LightMapSwitch::Start() {
    auto* events = TOD_EventManager::Find();
    if (!events) return;
    events->onDay.AddListener(this, [this] { StartCoroutine(_SetLightMaps(true, true)); });
    events->onNight.AddListener(this, [this] { StartCoroutine(_SetLightMaps(false, true)); });
}

void TOD_LightMapSwitch::ClearLightMaps() {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(_SetLightMaps(IsDayNow(), false));
}

void TOD_LightMapSwitch::RefreshLightMaps() { StartCoroutine(_SetLightMaps(IsDayNow(), true)); }

Engine::Routine TOD_LightMapSwitch::_SetLightMaps(bool isDay, bool applyLightmaps) {
    auto& array = LightmapSettings::lightmaps;
    // An empty array has no scene entry to keep, and the resize below would make up a blank one.
    if (array.empty()) co_return;
    array.resize(1);
    // A refresh leaves the count alone, so it doesn't put a pending apply out of date.
    if (applyLightmaps) ++generation;
    co_await Engine::NextFrame();
    // A copy, since pieces may register or leave during the frame waits below, which would upset a
    // loop over the member list.
    auto pieces = lightmapDataPrefabs;
    for (auto& piece : pieces) {
        if (piece) {
            if (applyLightmaps)
                piece->SetLightMaps(isDay);
            else
                piece->Refresh();
        }
        co_await Engine::NextFrame();
    }
    if (applyLightmaps) Engine::Resources::UnloadUnusedAssets();
}

void LightmapOffice::Start() {
    auto* lightSwitch = TOD_LightMapSwitch::Find();
    if (!lightSwitch) return;
    lightData.Reset(GetComponent<PrefabLightmapData>());
    if (!lightData) return;
    lightData->registered = true;
    lightSwitch->lightmapDataPrefabs.push_back(lightData);
    lightData->SetLightMaps(IsDayNow());
}

void LightmapOffice::OnDestroy() {
    auto* lightSwitch = TOD_LightMapSwitch::Find();
    if (!lightData || !lightSwitch) return;
    // References to pieces already gone are dropped in the same pass.
    std::erase_if(lightSwitch->lightmapDataPrefabs, [this](const Engine::Ref<PrefabLightmapData>& p) { return !p || p.Get() == lightData.Get(); });
    lightSwitch->ClearLightMaps();
}

} // namespace Game
