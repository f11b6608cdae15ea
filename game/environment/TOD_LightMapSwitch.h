#pragma once
// Keeps the pieces with lightmaps of their own; at the change to day or night it cuts the scene
// lightmap array back to the scene's own entry and has each piece append its other set, one
// piece a frame. When a piece goes, the others are put back in registration order.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "utilities/core/Singleton.h"

namespace Game {

class PrefabLightmapData;

class TOD_LightMapSwitch : public Utilities::Singleton<TOD_LightMapSwitch> {
    ROADVEX_TYPE(TOD_LightMapSwitch)
public:
    std::vector<Engine::Ref<PrefabLightmapData>> lightmapDataPrefabs;
    // Counts the day and night switches: an apply queued before the latest one is out of date.
    int generation = 0;

    void Start() override;
    void ClearLightMaps();
    void RefreshLightMaps();
    Engine::Routine _SetLightMaps(bool isDay, bool applyLightmaps);
};

// Registers the piece beside it with the switch when it starts, and takes it out when it goes.
class LightmapOffice : public Engine::Component {
    ROADVEX_TYPE(LightmapOffice)
public:
    Engine::Ref<PrefabLightmapData> lightData;

    void Start() override;
    void OnDestroy() override;
};

} // namespace Game
