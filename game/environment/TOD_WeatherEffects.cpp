/*
 * Crossfades between weather entries. SetEffect finds the entry for a weather and strength, then
 * SetMixer, EnableObjects and SetEffects act on selectedEffect. SetEffects keeps two groups of
 * tweens, one raising the selected entry and one lowering the entry before it, and records in
 * previousEffect and fadingOut_ which entries they belong to. A camera change reruns only the
 * sound and object steps, so the fades go on undisturbed.
 */
#include "game/environment/TOD_WeatherEffects.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/environment/TOD_WeatherManager.h"
#include "utilities/audio/PlaySound.h"

namespace Game {

using Engine::Tween::Tweens;

void TOD_WeatherEffects::Awake() { SetParticleEmissions(); }

void TOD_WeatherEffects::Start() {
    if (auto* w = TOD_WeatherManager::Find()) SetEffect(w->Weather, w->Particle);
}

// Stores the full rates that later fades aim for. It has to run before the first fade, since a
// rate read halfway through one would become the new full rate. A missing system stores 0, which
// keeps both lists in step by index.
void TOD_WeatherEffects::SetParticleEmissions() {
    for (auto& e : effects) {
        e.particleEmissions.clear();
        for (auto& ps : e.particleSystems) e.particleEmissions.push_back(ps ? ps->emission.rateOverTimeMultiplier() : 0.0f);
    }
}

void TOD_WeatherEffects::SetEffect(WeatherType weather, ParticleType particleType) {
    // No particles, or the first choice of all, hides every entry at once without a fade. When no
    // entry matches below, selectedEffect stays as it was.
    if (particleType == ParticleType::None || previousEffect < 0) {
        for (auto& e : effects)
            if (e.particleObject) e.particleObject->SetActive(false);
    }
    for (int i = 0; i < static_cast<int>(effects.size()); ++i) {
        if (effects[i].weather != weather || effects[i].particleType != particleType) continue;
        selectedEffect = i;
        SetMixer();
        EnableObjects();
        SetEffects();
        return;
    }
}

void TOD_WeatherEffects::OnCameraFpsChange(bool isFps) {
    isFpsCamera_ = isFps;
    SetMixer();
    EnableObjects();
}

void TOD_WeatherEffects::SetMixer() {
    if (selectedEffect < 0) return;
    auto& e = effects[selectedEffect];
    if (!e.particleObject) return;
    auto* sound = e.particleObject->GetComponent<Utilities::Audio::PlaySound>();
    if (!sound) return;
    // Switched before routing, so a muted effect gets no mixer group.
    sound->SetEnabled(playSound_);
    if (playSound_) sound->SetMixeGroup(isFpsCamera_ ? interiorMixer : exteriorMixer);
}

void TOD_WeatherEffects::EnableObjects() {
    if (selectedEffect < 0) return;
    auto& e = effects[selectedEffect];
    for (auto& o : e.exteriorObjects)
        if (o) o->SetActive(!isFpsCamera_);
    for (auto& o : e.interiorObjects)
        if (o) o->SetActive(isFpsCamera_);
}

void TOD_WeatherEffects::KillAll(std::vector<Engine::Tween::TweenPtr>& tweens) {
    for (auto& t : tweens)
        if (t) t->Kill(false);
    tweens.clear();
}

void TOD_WeatherEffects::SetEffects() {
    if (selectedEffect < 0) return;
    auto& cur = effects[selectedEffect];
    if (cur.particleObject) cur.particleObject->SetActive(true);
    // These tweens raise the entry that was selected until now. Left running, they would write to
    // the same emission rates as the fade-out started below.
    KillAll(selectedTweens);
    for (size_t i = 0; i < cur.particleSystems.size(); ++i) {
        Engine::Ref<Engine::ParticleSystem> ps = cur.particleSystems[i];
        float full = i < cur.particleEmissions.size() ? cur.particleEmissions[i] : 0.0f;
        // Holds its own reference and checks it on every step, as the system may be destroyed
        // before the tween ends.
        auto set = [ps](const float& v) {
            if (ps) ps->emission.SetRateOverTimeMultiplier(v);
        };
        set(0);
        auto t = Tweens::To<float>([] { return 0.0f; }, set, full, effectFadeTime, this);
        t->From(0);
        selectedTweens.push_back(t);
    }
    // Choosing the same entry again only restarts its fade-in from 0; there is nothing to fade
    // out.
    if (previousEffect >= 0 && previousEffect != selectedEffect) {
        // Killing the older fade-out must not leave its objects showing, unless that entry is
        // the one coming back in.
        if (!previousTweens.empty() && fadingOut_ >= 0 && fadingOut_ != selectedEffect && fadingOut_ != previousEffect) {
            auto& old = effects[fadingOut_];
            if (old.particleObject) old.particleObject->SetActive(false);
        }
        KillAll(previousTweens);
        auto& prev = effects[previousEffect];
        Engine::Ref<Engine::GameObject> prevObject = prev.particleObject;
        for (size_t i = 0; i < prev.particleSystems.size(); ++i) {
            Engine::Ref<Engine::ParticleSystem> ps = prev.particleSystems[i];
            float full = i < prev.particleEmissions.size() ? prev.particleEmissions[i] : 0.0f;
            auto t = Tweens::To<float>([full] { return full; }, [ps](const float& v) {
                if (ps) ps->emission.SetRateOverTimeMultiplier(v);
            }, 0.0f, effectFadeTime, this);
            t->From(full);
            t->OnComplete([prevObject] {
                if (prevObject) prevObject->SetActive(false);
            });
            previousTweens.push_back(t);
        }
        fadingOut_ = previousEffect;
        if (prev.particleObject)
            if (auto* sound = prev.particleObject->GetComponent<Utilities::Audio::PlaySound>()) sound->SetEnabled(false);
    }
    // Moved on last, because the fade-out above still needs the old index.
    previousEffect = selectedEffect;
}

} // namespace Game
