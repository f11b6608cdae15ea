#pragma once
// Baked lightmaps of a piece the game places at run time (buildings along the road): a day set
// and a night set of textures, appended behind the scene's own lightmap, with the piece's
// renderers pointed at them. TOD_LightMapSwitch swaps the sets with the time of day.
#include <string>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderSettings.h"

namespace Engine { class Renderer; }

namespace Game {

struct RendererInfo {
    Engine::Ref<Engine::Renderer> renderer;
    int32_t lightmapIndex = 0;  // within the piece's own list
    Engine::Vector4 lightmapOffsetScale = Engine::Vector4(1, 1, 0, 0);
};

class PrefabLightmapData : public Engine::Component {
    ROADVEX_TYPE(PrefabLightmapData)
public:
    static constexpr int kMaxLightmapWidth = 1024;

    bool isActive = true;
    bool setOnAwake = false;
    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::string> lightmapsDay;    // texture keys, in the piece's lightmap order
    std::vector<std::string> lightmapsNight;
    // The entries of the set now installed (the last set that arrived whole).
    std::vector<Engine::LightmapData> lightDatas;

    void Start() override;
    void OnDestroy() override;

    // Queues the apply of the day or night set on the task runner; returns at once.
    void SetLightMaps(bool isDay);
    Engine::Routine ApplyLightMap(std::vector<std::string> list, int generation);
    // Puts the installed set back behind the present array and re-points the renderers.
    void Refresh();
    // Lets go of the installed set's textures.
    void Release();
    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex);

    bool ApplyInFlight() const { return applying_ > 0; }
    // Set by the office that registers the piece: the switch then decides its sets.
    bool registered = false;

private:
    Engine::Routine FirstFrame();
    // Runs on the task runner, so the piece may be gone by the time it starts.
    static Engine::Routine ApplyTask(Engine::Ref<PrefabLightmapData> self, std::vector<std::string> list, int generation);
    std::vector<Engine::Assets::OperationHandle> handles_;  // loads of the installed set
    std::vector<Engine::LightmapData> block_;  // the installed block as appended, gaps included
    int applying_ = 0;
};

} // namespace Game
