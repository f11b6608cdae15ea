#pragma once
// A sound set: its clip and the pitch the engine sound takes as its default.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/race/AssetBaseM.h"

namespace Game {

class AssetAudio : public AssetBaseM {
    ROADVEX_TYPE(AssetAudio)
public:
    std::shared_ptr<Engine::AudioClip> clip;
    float pitch = 1;
};

} // namespace Game
