#include "engine/sky/SkyCloudShadows.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/MainCameraEffect.h"
#include "engine/sky/Sky.h"

namespace Engine {

bool SkyCloudShadows::CloudShadows(CloudShadowLook& out) const {
    if (!IsAlive() || !isActiveAndEnabled()) return false;
    Sky* sky = Sky::instance();
    if (!sky || !sky->isActiveAndEnabled()) return false;
    const SkyLook& look = sky->look();
    // The sky's opacity thins every cloud; without cover or darkness nothing would show.
    float dark = Mathf::Clamp01(darkness) * look.cloudOpacity;
    float scale = RenderSettings::sceneScale;
    if (!look.showClouds || look.cloudCoverage <= 0 || dark <= 0 || tileSize <= 0 || scale <= 0) return false;
    // The dome's clouds cross its noise five tiles per unit of wind: the ground's drift alike.
    out.offset = look.cloudOffset * 5.0f;
    out.tileSize = tileSize / scale;
    out.coverage = look.cloudCoverage;
    out.darkness = dark;
    return true;
}

bool SkyCloudShadows::SetOnMainCamera(bool on) { return SetMainCameraEffect<SkyCloudShadows>(on); }

} // namespace Engine
