#pragma once
// The car's sound sources in fixed slots (engine, gear, horn, hit, crash, skid, brake, nitro).
#include <vector>

#include "engine/core/Component.h"

namespace Game {

class AssetMainM;
class AudioSourceX;

class AudioSources : public Engine::Component {
    ROADVEX_TYPE(AudioSources)
public:
    std::vector<Engine::Ref<AudioSourceX>> audioSources;

    // A sound-set record gives the slot its clip and default pitch; other records do nothing.
    void SetAudio(size_t slot, const AssetMainM* record);
    AudioSourceX* At(size_t slot) const;

    void Awake() override;
};

} // namespace Game
