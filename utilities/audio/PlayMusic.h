#pragma once
// Starts a scene's music (after an optional delay) and keeps it across loads.
#include "engine/core/Component.h"
#include "utilities/audio/SoundBase.h"

namespace Utilities::Audio {

class PlayMusic : public Engine::Component {
    ROADVEX_TYPE(PlayMusic)
public:
    bool playOnStart = true;
    bool playNextMusic = false;
    float delay = 0;
    float volume = 0.5f;
    SoundPtr music;

    void Play();
    void Stop();
    void Start() override;
};

} // namespace Utilities::Audio
