#pragma once
// Fades its sound in each time its object is shown: from 0 back to the volume it started with.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Game {

class VolumeLerp : public Engine::Component {
    ROADVEX_TYPE(VolumeLerp)
public:
    float speed = 0.1f;
    Engine::Ref<Engine::AudioSource> source;
    float target = 0;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

} // namespace Game
