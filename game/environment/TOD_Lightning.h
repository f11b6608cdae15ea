#pragma once
// Lightning with thunder: while enabled it waits a random interval, plays thunder (when the
// weather effects play sounds), flashes its light two to four times, and repeats.
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "utilities/audio/SoundBase.h"

namespace Engine {
class AudioSource;
class Light;
} // namespace Engine

namespace Game {

class TOD_WeatherEffects;

class TOD_Lightning : public Engine::Component {
    ROADVEX_TYPE(TOD_Lightning)
public:
    float lightningInterval = 10;
    std::vector<Engine::Color> lightningColors;
    Utilities::Audio::SoundPtr sound;
    Engine::Ref<Engine::Light> lighting;
    Engine::Ref<Engine::AudioSource> source;
    Engine::AudioMixerGroupPtr mixerGroup;
    Engine::Ref<TOD_WeatherEffects> weatherEffects;

    void OnEnable() override;
    void OnDisable() override;

    void PlayLightning();
    void Lightning();
    void StopLightning();
    void SetMixeGroup(Engine::AudioMixerGroupPtr group);
    // The light's resting intensity, which flashes scale and every stop restores.
    float baseIntensity() const { return baseIntensity_; }

private:
    Engine::Routine PlayThunderRandom();
    Engine::Routine LightningBolt();
    float baseIntensity_ = 1;
};

} // namespace Game
