/*
 * Connects the panel's widgets to the sky and the weather manager. OnEnable adds a listener for
 * each widget that is set and stores its removal, which OnDisable runs; without a sky nothing is
 * connected. The sky handlers look the sky up on each call and do nothing when there is none.
 * Choosing a weather can take two steps: OnPreset either selects a preset directly or fills the
 * variation list, and OnVariation then selects from that list, using the preset index OnPreset
 * left behind.
 */
#include "game/environment/DemoWeather.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/sky/Sky.h"
#include "engine/sky/SkyCloudShadows.h"
#include "engine/sky/SkySunRays.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "game/environment/TOD_WeatherManager.h"

namespace Game {

namespace {

template <class Widget, class Fn>
void Listen(std::vector<std::function<void()>>& out, const Engine::Ref<Widget>& w, DemoWeather* owner, Fn fn) {
    // Widgets left unset in the scene are skipped, which is what makes them optional.
    if (!w) return;
    auto id = w->onValueChanged.AddListener(owner, fn);
    // The reference is tested again at removal, because the widget may be gone before the panel is
    // disabled.
    out.push_back([w, id] {
        if (w) w->onValueChanged.RemoveListener(id);
    });
}

// Rows 0 to 2 map straight onto the enum; a value outside is pulled to the nearest end, so 5
// becomes 2.
Engine::SkyQuality QualityOf(int value) { return static_cast<Engine::SkyQuality>(std::clamp(value, 0, 2)); }

} // namespace

void DemoWeather::OnEnable() {
    auto* sky = Engine::Sky::instance();
    if (!sky) return;
    sun.Reset(sky->sunLight());
    Listen(listeners_, sliderHour, this, [this](float v) { OnHourChange(v); });
    Listen(listeners_, qualityCloud, this, [this](int v) { CloudQuality(v); });
    Listen(listeners_, qualityMesh, this, [this](int v) { MeshQuality(v); });
    Listen(listeners_, qualityStar, this, [this](int v) { StartQuality(v); });
    Listen(listeners_, shadowType, this, [this](int v) { ShadowType(v); });
    Listen(listeners_, presets, this, [this](int v) { OnPreset(v); });
    Listen(listeners_, presetVariations, this, [this](int v) { OnVariation(v); });
    Listen(listeners_, sunRays, this, [this](bool v) { OnSunRays(v); });
    Listen(listeners_, cloudShadows, this, [this](bool v) { OnCloudShadows(v); });
    Listen(listeners_, volumetricCloud, this, [this](bool v) { OnVolumetricCloud(v); });
    // lastVariation holds a row of the preset dropdown, not of the variation dropdown, so
    // replaying it here refills the variation list when the panel is shown again.
    OnPreset(lastVariation);
}

void DemoWeather::OnDisable() {
    for (auto& remove : listeners_) remove();
    listeners_.clear();
}

void DemoWeather::OnHourChange(float time) {
    if (auto* sky = Engine::Sky::instance()) {
        sky->Cycle.hour = time;
        sky->Refresh();
    }
    // Halves go to the even hour: 12.5 shows "12", 13.5 "14".
    if (txtHour) txtHour->SetText(std::to_string(static_cast<long>(std::nearbyint(time))));
}

void DemoWeather::CloudQuality(int value) {
    if (auto* sky = Engine::Sky::instance()) sky->cloudQuality = QualityOf(value);
}

void DemoWeather::MeshQuality(int value) {
    if (auto* sky = Engine::Sky::instance()) sky->meshQuality = QualityOf(value);
}

void DemoWeather::StartQuality(int value) {
    if (auto* sky = Engine::Sky::instance()) sky->starQuality = QualityOf(value);
}

void DemoWeather::ShadowType(int value) {
    if (sun) sun->shadows = static_cast<Engine::LightShadows>(std::clamp(value, 0, 2));
}

void DemoWeather::OnSunRays(bool value) { Engine::SkySunRays::SetOnMainCamera(value); }

void DemoWeather::OnCloudShadows(bool value) { Engine::SkyCloudShadows::SetOnMainCamera(value); }

void DemoWeather::OnVolumetricCloud(bool value) {
    auto* sky = Engine::Sky::instance();
    if (auto* clouds = sky ? sky->billboardClouds() : nullptr) clouds->SetActive(value);
}

void DemoWeather::OnPreset(int value) {
    auto* manager = TOD_WeatherManager::Find();
    if (!manager || manager->weatherPresets.empty()) return;
    const auto& list = manager->weatherPresets;
    // Row 0 stands for the weather type of value 1, so row 2 looks for type 3. The manager's list
    // may be in another order, so the index is taken from the position found.
    auto it = std::find_if(list.begin(), list.end(), [value](const WeatherPreset& p) { return static_cast<int>(p.type) == value + 1; });
    // A weather the scene has no preset for leaves the panel as it was.
    if (it == list.end()) return;
    preset = static_cast<int>(it - list.begin());
    // With one variation or none there is nothing to pick, so the weather is selected at once,
    // with -1 for the variation.
    if (it->variations.size() <= 1) {
        manager->SelectWeather(preset, -1);
        return;
    }
    if (!presetVariations) return;
    // Row 0 is only a heading; the variations begin at row 1, and OnVariation ignores row 0.
    std::vector<std::string> options{"Select"};
    for (auto& v : it->variations) options.push_back(v.localization);
    presetVariations->ClearOptions();
    presetVariations->AddOptions(options);
    // Returns the dropdown to the heading without running OnVariation.
    presetVariations->SetValueWithoutNotify(0);
    // Reached only by presets with several variations, so the others are not remembered.
    lastVariation = value;
}

void DemoWeather::OnVariation(int value) {
    auto* manager = TOD_WeatherManager::Find();
    if (!manager || manager->weatherPresets.empty() || value == 0 || !presetVariations) return;
    if (preset < 0 || preset >= static_cast<int>(manager->weatherPresets.size())) return;
    if (value < 0 || value >= static_cast<int>(presetVariations->options.size())) return;
    const std::string& text = presetVariations->options[size_t(value)].text;
    auto& vars = manager->weatherPresets[size_t(preset)].variations;
    // The match goes by the label shown, not by the row number; if two variations share a label,
    // the first is selected.
    for (size_t i = 0; i < vars.size(); ++i)
        if (vars[i].localization == text) {
            manager->SelectWeather(preset, static_cast<int>(i));
            return;
        }
}

} // namespace Game
