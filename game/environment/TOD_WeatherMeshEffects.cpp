/*
 * Applies the weather to the listed renderers in one coroutine, SetRainRenderers, which goes
 * through the effect entries, fades in the current weather's look and fades out the previous
 * one's. The first run, queued by Start, sets values at once and then registers for weather, day
 * and night events; each event starts another run that fades. Every run ends by storing the
 * manager's weather and indices, which the next run uses to know what to fade out. Materials are
 * copied before they are changed, so the originals stay as they were.
 */
#include "game/environment/TOD_WeatherMeshEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/MaterialTweens.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/race/RaceHooks.h"
#include "utilities/core/CoroutineTasker.h"

namespace Game {

using Engine::Tween::MaterialTweens;

namespace {

// Low devices keep their surfaces as they are: the fades cost too much there.
bool IsLowDevice() { return RaceHooks::ins().IsLowDevice(); }

bool Has(const Engine::MaterialPtr& m, const std::string& name) { return m->HasProperty(name); }

// Draws from the manager's stream when there is one, so the choice follows its seeding rule.
// Callers use the result as an index and pass a list's size as `max`, so `max` itself must never
// come back.
int Draw(int min, int max) {
    auto* w = TOD_WeatherManager::Find();
    return w ? w->RandomRange(min, max) : Engine::Random::Range(min, max);
}

} // namespace

void TOD_WeatherMeshEffects::Start() {
    Engine::Ref<TOD_WeatherMeshEffects> self(this);
    // The lambda captures nothing and takes the component as a parameter: a coroutine's parameters
    // are kept in its frame, while captures would die with the temporary lambda. The component may
    // be destroyed before its turn comes, hence the check inside.
    Utilities::CoroutineTasker::ins()->Add(
        [](Engine::Ref<TOD_WeatherMeshEffects> me) -> Engine::Routine {
            if (!me) co_return;
            co_await me->StartCoroutine(me->SetRainRenderers(true));
        }(self),
        "", 6);
    PlanarReflections();
}

void TOD_WeatherMeshEffects::PlanarReflections() {
    // No planar-reflection renderer ships with the game, so there is no caster to point at one.
}

void TOD_WeatherMeshEffects::OnDestroy() {
    // The listener ids mean something only after the first run has registered them; a component
    // destroyed earlier has nothing to remove.
    if (!listening_) return;
    if (auto* events = TOD_EventManager::Find()) {
        events->onWeatherChange.RemoveListener(weatherListener_);
        events->onDay.RemoveListener(dayListener_);
        events->onNight.RemoveListener(nightListener_);
    }
}

// The arguments are not used: the run reads the manager itself after the end of the frame. An
// inactive object skips the change, and its previous weather stays what the last run stored.
void TOD_WeatherMeshEffects::Effects(WeatherType, ParticleType) {
    if (gameObject()->activeInHierarchy()) StartCoroutine(SetRainRenderers(false));
}

// Day and night go through the same run as a weather change. The weather is still the current one,
// so its entry simply fades to the values that now apply.
void TOD_WeatherMeshEffects::OnDayNight() {
    auto* w = TOD_WeatherManager::Find();
    if (w) Effects(w->Weather, w->Particle);
}

bool TOD_WeatherMeshEffects::Night() {
    auto* events = TOD_EventManager::Find();
    return events && events->isNight;
}

// Returns the renderer's materials whose shader name is in `shaders`, each as a copy this
// component may change. The first call replaces a match with a copy and puts it back on the
// renderer; later calls find that copy in `copies_` and reuse it, so running fades keep their
// target. Two renderers that share one original each get their own copy.
std::vector<Engine::MaterialPtr> TOD_WeatherMeshEffects::GetMaterials(Engine::MeshRenderer& r, const std::vector<std::string>& shaders) {
    std::vector<Engine::MaterialPtr> result;
    std::vector<Engine::MaterialPtr> list = r.sharedMaterials();
    for (auto& m : list) {
        if (!m || !m->shader()) continue;
        if (std::find(shaders.begin(), shaders.end(), m->shader()->name()) == shaders.end()) continue;
        if (!copies_.count(m.get())) {
            m = std::make_shared<Engine::Material>(*m);
            copies_.insert(m.get());
        }
        result.push_back(m);
    }
    r.SetSharedMaterials(list);
    return result;
}

// At night a non-empty night list of the preset decides: the variation's night list if it
// overrides and has one, else the preset's. If the preset has no night list, the day choice holds
// at night as well. The result refers into the preset or the variation, so it lives only as long
// as they do.
const std::vector<ShaderValue>& TOD_WeatherMeshEffects::GetShaderValues(const WeatherPreset& preset, const Variation* variation) {
    bool override = variation && variation->overrideShaderValues;
    const auto& day = override ? variation->shaderValues : preset.shaderValues;
    if (!preset.shaderValuesNight.empty() && Night()) {
        if (override && !variation->shaderValuesNight.empty()) return variation->shaderValuesNight;
        return preset.shaderValuesNight;
    }
    return day;
}

const std::vector<ShaderColor>& TOD_WeatherMeshEffects::GetShaderColors(const WeatherPreset& preset) {
    return !preset.shaderColorsNight.empty() && Night() ? preset.shaderColorsNight : preset.shaderColors;
}

// A material opts in to value changes with this property at 1 or more; one without the property is
// left alone.
bool TOD_WeatherMeshEffects::WeatherEnabled(const Engine::MaterialPtr& m) const {
    return m->HasProperty(_weatherCheck) && m->GetFloat(_weatherCheck) >= 1;
}

// Waits for the end of the frame, so it sees the manager's state after that frame's updates.
// `onEnable` is true only for the run from Start, which sets values without a fade and adds the
// listeners.
Engine::Routine TOD_WeatherMeshEffects::SetRainRenderers(bool onEnable) {
    co_await Engine::WaitForEndOfFrame();
    if (effects.empty()) Engine::Debug::LogError(gameObject()->name() + " has no effects!!! (TOD_WeatherMeshEffects)");
    auto* manager = TOD_WeatherManager::Find();
    bool valuesEnabled = false, texturesEnabled = false;
    for (auto& entry : effects) {
        if (!manager) break;
        const WeatherPreset* preset = nullptr;
        int presetIndex = -1;
        // The first preset of the entry's type is taken, so the order of the manager's presets
        // matters.
        for (int i = 0; i < static_cast<int>(manager->weatherPresets.size()); ++i)
            if (manager->weatherPresets[i].type == entry.weather) {
                preset = &manager->weatherPresets[i];
                presetIndex = i;
                break;
            }
        if (!preset) {
            Engine::Debug::LogError(gameObject()->name() + ": no weather preset for " + Name(entry.weather) +
                                    "; its surfaces stay as they are (TOD_WeatherMeshEffects)");
            continue;
        }
        // The current weather's entry uses the manager's own choice; others one of their own.
        const Variation* variation = nullptr;
        // The manager's variation belongs to its own preset, so the index must match as well as
        // the type.
        if (manager->Weather == entry.weather && manager->presetIndex == presetIndex) variation = manager->Variation();
        if (!variation && !preset->variations.empty())
            variation = &preset->variations[Draw(0, static_cast<int>(preset->variations.size()))];
        const Variation* previous = nullptr;
        // The stored variation index is valid only for the preset it was stored with. Otherwise
        // `previous` stays null and the fade-out uses the preset's own values.
        if (previousPreset == presetIndex && previousVariation >= 0 && previousVariation < static_cast<int>(preset->variations.size()))
            previous = &preset->variations[previousVariation];
        bool current = manager->Weather == entry.weather;

        if (preset->changeShaderValues && !IsLowDevice()) {
            for (auto& r : renderers) {
                if (!r) continue;
                // Meshes here carry no tangents, so there is nothing to clear on the first run.
                if (current) {
                    valuesEnabled = true;
                    auto values = GetShaderValues(*preset, variation);
                    auto colors = GetShaderColors(*preset);
                    for (auto& m : GetMaterials(*r, preset->shadersForValues)) {
                        if (!WeatherEnabled(m)) continue;
                        // A fade left from the last change would go on writing over the values set
                        // below.
                        MaterialTweens::Kill(m.get());
                        for (auto& v : values) {
                            if (!Has(m, v.name)) continue;
                            if (onEnable) m->SetFloat(v.name, v.maxValue);
                            else MaterialTweens::Float(m, v.name, v.maxValue, v.enableTime);
                        }
                        for (auto& c : colors) {
                            if (!Has(m, c.name)) continue;
                            if (onEnable) m->SetColor(c.name, c.enableColor);
                            else MaterialTweens::Colour(m, c.name, c.enableColor, c.enableTime);
                        }
                    }
                } else if (!valuesEnabled && entry.weather == previousWeather) {
                    // Going from Sunny to Rainy with Sunny listed first, Sunny fades to its
                    // minimum here, then Rainy's entry stops those fades and starts its own. With
                    // Rainy listed first, `valuesEnabled` is already true and this is skipped,
                    // since its Kill would stop Rainy's new fades.
                    auto values = GetShaderValues(*preset, previous);
                    auto colors = GetShaderColors(*preset);
                    for (auto& m : GetMaterials(*r, preset->shadersForValues)) {
                        if (!WeatherEnabled(m)) continue;
                        MaterialTweens::Kill(m.get());
                        for (auto& v : values)
                            if (Has(m, v.name)) MaterialTweens::Float(m, v.name, v.minValue, v.disableTime);
                        for (auto& c : colors)
                            if (Has(m, c.name)) MaterialTweens::Colour(m, c.name, c.disableColor, c.disableTime);
                    }
                }
            }
        }
        // Unlike the values above, this also runs on low devices and does not ask WeatherEnabled.
        // Textures change at once; only their colours fade, and when the weather ends only the
        // colours move, to `disableColor`.
        if (preset->changeShaderTextures) {
            for (auto& r : renderers) {
                if (!r) continue;
                if (current) {
                    texturesEnabled = true;
                    for (auto& m : GetMaterials(*r, preset->shadersForTextures)) {
                        MaterialTweens::Kill(m.get());
                        for (auto& t : preset->shaderTextures)
                            if (Has(m, t.name)) m->SetTexture(t.name, t.texture);
                        for (auto& c : preset->shaderTextureColors) {
                            if (!Has(m, c.name)) continue;
                            if (onEnable) m->SetColor(c.name, c.enableColor);
                            else MaterialTweens::Colour(m, c.name, c.enableColor, c.enableTime);
                        }
                    }
                } else if (!texturesEnabled && entry.weather == previousWeather) {
                    for (auto& m : GetMaterials(*r, preset->shadersForTextures)) {
                        MaterialTweens::Kill(m.get());
                        for (auto& c : preset->shaderTextureColors)
                            if (Has(m, c.name)) MaterialTweens::Colour(m, c.name, c.disableColor, c.disableTime);
                    }
                }
            }
        }
        // An object listed under several weathers ends with the state of its last entry: under
        // Rainy then Snowy, it is off in rain. Entries without a preset never get here, so their
        // objects keep their state.
        for (auto& o : entry.enableObjects)
            if (o) o->SetActive(current);
    }
    if (onEnable) {
        if (auto* events = TOD_EventManager::Find()) {
            weatherListener_ = events->onWeatherChange.AddListener(this, [this](WeatherType w, ParticleType p) { Effects(w, p); });
            dayListener_ = events->onDay.AddListener(this, [this] { OnDayNight(); });
            nightListener_ = events->onNight.AddListener(this, [this] { OnDayNight(); });
            listening_ = true;
        }
    }
    // Stored last because the loop above needs the old values to find the weather that is ending.
    if (manager) {
        previousWeather = manager->Weather;
        previousPreset = manager->presetIndex;
        previousVariation = manager->variationIndex;
    }
}

} // namespace Game
