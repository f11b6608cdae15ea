#pragma once
// The weather effects object: one entry per (weather, particle strength) pair. A change shows the
// matching entry and fades its emission up, fades the previous entry down and hides it, and routes
// the sound and the interior/exterior objects for the present camera.
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenBase.h"
#include "game/environment/WeatherTypes.h"

namespace Engine { class ParticleSystem; }

namespace Game {

struct WeatherEffect {
    WeatherType weather = WeatherType::Random;
    ParticleType particleType = ParticleType::None;
    Engine::Ref<Engine::GameObject> particleObject;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    std::vector<Engine::Ref<Engine::GameObject>> interiorObjects;
    std::vector<Engine::Ref<Engine::GameObject>> exteriorObjects;
    std::vector<float> particleEmissions;
};

class TOD_WeatherEffects : public Engine::Component {
    ROADVEX_TYPE(TOD_WeatherEffects)
public:
    Engine::AudioMixerGroupPtr interiorMixer;
    Engine::AudioMixerGroupPtr exteriorMixer;
    std::vector<WeatherEffect> effects;
    float effectFadeTime = 5;
    // Indices into effects; -1 for none.
    int selectedEffect = -1;
    int previousEffect = -1;
    std::vector<Engine::Tween::TweenPtr> selectedTweens;
    std::vector<Engine::Tween::TweenPtr> previousTweens;

    bool isFpsCamera() const { return isFpsCamera_; }
    bool playSound() const { return playSound_; }

    void Awake() override;
    void Start() override;

    void SetParticleEmissions();
    void SetEffect(WeatherType weather, ParticleType particleType);
    void OnCameraFpsChange(bool isFps);
    void SetSound(bool enable) { playSound_ = enable; }
    void SetMixer();
    void EnableObjects();
    void SetEffects();

private:
    static void KillAll(std::vector<Engine::Tween::TweenPtr>& tweens);
    bool isFpsCamera_ = false;
    bool playSound_ = false;
    int fadingOut_ = -1;  // the entry the previous tweens fade out
};

} // namespace Game
