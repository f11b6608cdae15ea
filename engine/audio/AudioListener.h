#pragma once
// The ears of the scene: position for distance attenuation, and the global pause and volume.
#include "engine/core/Component.h"

namespace Engine {

class AudioListener : public Component {
    ROADVEX_TYPE(AudioListener)
public:
    // While paused only sources that ignore the listener pause sound and advance.
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float v);
    // The first live listener, or none.
    static AudioListener* main();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
