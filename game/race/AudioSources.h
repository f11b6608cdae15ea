#pragma once
// The car's sound sources in fixed slots (engine, gear, horn, hit, crash, skid, brake, nitro).
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class AssetMainM;

class AudioSources : public Engine::Component {
    ROADVEX_TYPE(AudioSources)
public:
    struct Slot {
        Engine::Ref<Engine::AudioSource> source;
        float defaultPitch = 1;
        float maxPitchPercent = 1;
    };
    std::vector<Slot> audioSources;

    // A sound-set record gives the slot its clip and default pitch; other records do nothing.
    void SetAudio(size_t slot, const AssetMainM* record);
    Slot* At(size_t slot);

    void Awake() override;
};

} // namespace Game
