/*
 * Awake records the source's volume as the target, OnEnable silences it, and each fixed step
 * closes a fraction of the remaining gap, so the fade slows as it nears the target.
 */
#include "game/core/VolumeLerp.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/core/MnTime.h"

namespace Game {

void VolumeLerp::Awake() {
    source = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    if (source) target = source->volume();
}

void VolumeLerp::OnEnable() {
    if (source) source->SetVolume(0);
}

void VolumeLerp::FixedUpdate() {
    if (!source) return;
    float v = source->volume();
    // The clamp keeps a long frame from overshooting the target.
    source->SetVolume(v + (target - v) * Engine::Mathf::Clamp01(MnTime::unscaledDeltaTime * speed));
}

} // namespace Game
