#include "game/environment/PrefabLightmapData.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/sky/Sky.h"
#include "game/environment/TOD_LightMapSwitch.h"
#include "utilities/core/CoroutineTasker.h"

namespace Game {

using Engine::Debug;
using Engine::LightmapSettings;

namespace {

// Undoes an apply that did not install its set, whether it ended early, went out of date or
// was cut off by the task runner: its loads go, and its renderers read no lightmap rather than
// another piece's block.
struct PendingApply {
    Engine::Ref<PrefabLightmapData> piece;
    std::vector<Engine::Assets::OperationHandle> loads;
    bool installed = false;
    std::function<void()> onEnd;
    ~PendingApply() {
        if (!installed) {
            for (auto& h : loads) Engine::Assets::Addressables::Release(h);
            if (piece) {
                piece->Release();  // its block is gone from the array already
                for (auto& info : piece->m_RendererInfo)
                    if (info.renderer) info.renderer->lightmapIndex = -1;
            }
        }
        if (onEnd) onEnd();
    }
};

int SwitchGeneration() {
    auto* s = TOD_LightMapSwitch::Find();
    return s ? s->generation : 0;
}

} // namespace

void PrefabLightmapData::Start() { StartCoroutine(FirstFrame()); }

Engine::Routine PrefabLightmapData::FirstFrame() {
    co_await Engine::WaitForEndOfFrame();
    // A piece the switch keeps gets its sets from the switch.
    if (!setOnAwake || registered) co_return;
    auto* sky = Engine::Sky::instance();
    SetLightMaps(sky ? sky->IsDay() : true);
}

void PrefabLightmapData::OnDestroy() { Release(); }

void PrefabLightmapData::SetLightMaps(bool isDay) {
    auto* tasker = Utilities::CoroutineTasker::ins();
    if (!tasker) return;
    ++applying_;
    tasker->Add(ApplyLightMap(isDay ? lightmapsDay : lightmapsNight, SwitchGeneration()), gameObject()->name() + "(LightMap)", 2);
}

Engine::Routine PrefabLightmapData::ApplyLightMap(std::vector<std::string> list, int generation) {
    return ApplyTask(Engine::Ref<PrefabLightmapData>(this), std::move(list), generation);
}

Engine::Routine PrefabLightmapData::ApplyTask(Engine::Ref<PrefabLightmapData> self, std::vector<std::string> list, int generation) {
    PendingApply pending;
    pending.piece = self;
    pending.onEnd = [self] {
        if (self && self->applying_ > 0) --self->applying_;
    };
    if (!self) co_return;
    PrefabLightmapData& me = *self;
    if (!me.isActive || me.m_RendererInfo.empty()) {
        pending.installed = true;  // nothing asked, nothing to undo
        co_return;
    }
    if (list.empty() || LightmapSettings::lightmaps.empty()) {
        Debug::LogError("Lightmap Problem! " + me.gameObject()->name());
        co_return;
    }
    std::vector<Engine::LightmapData> arrived(list.size());
    std::vector<Engine::LightmapData> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        auto op = Engine::Assets::Addressables::LoadAssetAsync<Engine::Texture2D>(list[i]);
        pending.loads.push_back(op);
        co_await op;
        if (!self) co_return;
        auto tex = op.IsValid() ? op.Result() : nullptr;
        if (!tex) continue;  // the entry stays without a texture and is not kept
        arrived[i].lightmapColor = tex;
        kept.push_back(arrived[i]);
        if (tex->width() > kMaxLightmapWidth)
            Debug::LogError("Wrong Lightmap Size! -> " + me.gameObject()->name() + "-> " + std::to_string(tex->width()) + "px");
    }
    co_await Engine::NextFrame();
    if (!self) co_return;
    // A day or night switch since this apply was queued has cut the array: this set is stale.
    if (generation != SwitchGeneration()) co_return;
    auto& array = LightmapSettings::lightmaps;
    if (array.empty()) {
        Debug::LogError("Lightmap Problem! " + me.gameObject()->name());
        co_return;
    }
    // The length as it is now: other pieces may have installed theirs meanwhile.
    int offset = static_cast<int>(array.size());
    array.insert(array.end(), arrived.begin(), arrived.end());
    ApplyRendererInfo(me.m_RendererInfo, offset);
    me.Release();
    me.lightDatas = std::move(kept);
    me.block_ = std::move(arrived);
    me.handles_ = std::move(pending.loads);
    pending.loads.clear();
    pending.installed = true;
}

void PrefabLightmapData::Refresh() {
    if (ApplyInFlight() || !isActive) return;
    auto& array = LightmapSettings::lightmaps;
    if (array.empty() || block_.empty()) return;
    int offset = static_cast<int>(array.size());
    array.insert(array.end(), block_.begin(), block_.end());
    ApplyRendererInfo(m_RendererInfo, offset);
}

void PrefabLightmapData::Release() {
    for (auto& h : handles_) Engine::Assets::Addressables::Release(h);
    handles_.clear();
    lightDatas.clear();
    block_.clear();
}

void PrefabLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex) {
    for (auto& info : infos) {
        if (!info.renderer) {
            Debug::LogError("Lightmap Cant Find Renderer!!!");
            continue;
        }
        info.renderer->lightmapIndex = lightmapOffsetIndex + info.lightmapIndex;
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

} // namespace Game
