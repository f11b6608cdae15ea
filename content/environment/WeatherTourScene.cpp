/*
 * Runs a scripted check of the weather panel: it presses the real controls through the UI event
 * system and prints what happened. The registered scene builds the Showroom at a fixed hour and
 * weather, then the panel, then a WeatherTour that holds a reference to it. The tour's coroutine
 * finds dropdowns by object name and the slider through the panel. Its listeners gather event
 * names in a list that is printed and emptied after a step, and the application quits at the end.
 */
#include "content/environment/WeatherTourScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/ShowroomScene.h"
#include "content/ui/GeneratedSprites.h"
#include "content/ui/UIKit.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "game/environment/DemoWeather.h"
#include "game/environment/TOD_EventManager.h"

using namespace Engine;
using Engine::UI::Dropdown;
using Engine::UI::EventSystem;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using Engine::UI::UISystem;

namespace Content {

namespace {

// The position is the preset's index in the dropdown and in the tour's steps, and follows the
// order of RaceWeatherPresets. The tour also clicks items by these texts.
constexpr const char* kPresetNames[] = {"Sunny", "Rainy", "Snowy", "Foggy"};

// The dropdown names given here are what the tour clicks, so a renamed control must be renamed in
// Run too. DemoWeather is added before its controls exist; the scene's activation batch keeps it
// asleep until they are wired.
Game::DemoWeather* BuildPanel() {
    auto* canvas = UIKit::Canvas("Weather Panel");
    auto* box = UIKit::Node("Panel", canvas, {-470, 10}, {320, 620});
    UIKit::Panel(box, Color(0.08f, 0.1f, 0.13f, 0.82f));
    UIKit::Label("Title", box, "<b>Weather</b>", 24, {0, 250}, {280, 36});
    auto* panel = box->AddComponent<Game::DemoWeather>();
    UIKit::Label("HourCaption", box, "Hour", 18, {-100, 205}, {80, 30}, TextAnchor::MiddleLeft, UIKit::Colors::muted);
    auto* hour = UIKit::Slider("slider_Weather_Hour", box, {-10, 175}, 240, 12.0f / 24);
    // The slider was made with the fraction 12 / 24 = 0.5. Once its range is 0 to 24 the value has
    // to be set again as an hour, without notifying listeners.
    hour->minValue = 0;
    hour->maxValue = 24;
    hour->SetValueWithoutNotify(12);
    auto* hourText = UIKit::Label("txt_Weather_Hour", box, "12", 20, {130, 175}, {50, 30});
    panel->sliderHour.Reset(hour);
    panel->txtHour.Reset(hourText);
    panel->presets.Reset(UIKit::Dropdown("drop_Weather_Preset", box, {kPresetNames[0], kPresetNames[1], kPresetNames[2], kPresetNames[3]}, {0, 120}, 260));
    panel->presetVariations.Reset(UIKit::Dropdown("drop_Weather_Variation", box, {"Select"}, {0, 68}, 260));
    std::vector<std::string> quality{"Low", "Medium", "High"};
    panel->qualityCloud.Reset(UIKit::Dropdown("drop_Weather_CloudQuality", box, quality, {0, 6}, 260));
    panel->qualityMesh.Reset(UIKit::Dropdown("drop_Weather_MeshQuality", box, quality, {0, -46}, 260));
    panel->qualityStar.Reset(UIKit::Dropdown("drop_Weather_StarQuality", box, quality, {0, -98}, 260));
    // Index 1 is Medium. It is set silently, so opening the panel does not count as a choice.
    for (auto* d : {panel->qualityCloud.Get(), panel->qualityMesh.Get(), panel->qualityStar.Get()}) d->SetValueWithoutNotify(1);
    panel->shadowType.Reset(UIKit::Dropdown("drop_Weather_Shadows", box, {"No shadows", "Hard shadows", "Soft shadows"}, {0, -160}, 260));
    panel->shadowType->SetValueWithoutNotify(2);  // the sky's sun starts soft
    panel->volumetricCloud.Reset(UIKit::Toggle("toggle_Weather_Clouds", box, "Clouds", {-20, -215}, true));
    panel->sunRays.Reset(UIKit::Toggle("toggle_Weather_SunRays", box, "Sun rays", {-20, -250}, true));
    panel->cloudShadows.Reset(UIKit::Toggle("toggle_Weather_CloudShadows", box, "Cloud shadows", {-20, -285}, true));
    return panel;
}

// Drives the panel as a player would and prints what each step did to the day and night events,
// the weather and the emission switch.
class WeatherTour : public Component {
    ROADVEX_TYPE(WeatherTour)
public:
    Ref<Game::DemoWeather> panel;

    void Start() override { StartCoroutine(Run()); }

private:
    // Names of the events raised since the last report, in the order they came.
    std::vector<std::string> raised_;

    void Listen() {
        auto* events = Game::TOD_EventManager::Find();
        if (!events) return;
        events->onDay.AddListener(this, [this] { raised_.push_back("onDay"); });
        events->onNight.AddListener(this, [this] { raised_.push_back("onNight"); });
        events->onDayToNight.AddListener(this, [this] { raised_.push_back("onDayToNight"); });
        events->onWeatherChange.AddListener(this, [this](Game::WeatherType w, Game::ParticleType p) {
            raised_.push_back(std::string("onWeatherChange ") + Game::Name(w) + " " + Game::Name(p));
        });
    }

    // Empties the list as it reports, so each line covers one step. Two events in the evening
    // might read "onDayToNight, onNight, emission on"; with no events the emission part stands
    // alone. It also reads "off" when there is no event manager.
    std::string Raised() {
        std::string out;
        for (auto& r : raised_) out += (out.empty() ? "" : ", ") + r;
        raised_.clear();
        auto* events = Game::TOD_EventManager::Find();
        return out + (out.empty() ? "" : ", ") + "emission " + (events && events->GetEmissionStatus() ? "on" : "off");
    }

    // A press on the slider's track where the hour lies.
    static void PressSlider(Engine::UI::Slider& s, float hour) {
        // The layout has to be current before the rectangle is read, or the press could land
        // beside the track.
        UISystem::LayoutAll();
        Rect r = UISystem::ToDrawSpace(s.GetComponent<RectTransform>()->WorldRect());
        // Turns the hour into a fraction of the track: 19.3 on a range of 0 to 24 gives 0.804,
        // about four fifths of the way along.
        float n = (hour - s.minValue) / (s.maxValue - s.minValue);
        Vector2 at(r.x + n * r.width, r.center().y);
        EventSystem::PointerDown(at);
        EventSystem::PointerUp(at);
    }

    // The first click opens the list and the second takes an item, which is found by its full
    // name, such as "Item 2: Snowy". Index and text must both match.
    static void Pick(const std::string& dropdown, int index, const std::string& text) {
        EventSystem::ClickByName(dropdown);
        EventSystem::ClickByName("Item " + std::to_string(index) + ": " + text);
    }

    static std::string Options(const Dropdown& d) {
        std::string out;
        for (auto& o : d.options) out += (out.empty() ? "" : "|") + o.text;
        return out;
    }

    static void Say(const std::string& line) {
        // Flushing each line keeps the report complete up to the last step, even when the output
        // goes through a pipe.
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    Routine Run() {
        co_await WaitForSeconds(1.5f);
        if (!panel) co_return;
        // Listening starts after the wait, so events from the scene's start stay out of the first
        // report.
        Listen();
        for (float hour : {19.3f, 22.0f, 12.5f}) {
            PressSlider(*panel->sliderHour, hour);
            // Read straight after the press, so it shows what the press set; the hour text and
            // events are read after the wait.
            float shown = panel->sliderHour->value();
            co_await WaitForSeconds(1.2f);  // the day and night check runs once a second
            char value[32];
            std::snprintf(value, sizeof value, "%g", shown);
            Say(std::string("slider ") + value + " -> \"" + panel->txtHour->text() + "\": " + Raised());
        }
        // Each preset is visited once. The scene starts sunny, so Sunny comes last and every
        // preset pick is a change.
        const struct {
            int preset;
            int variation;
        } steps[] = {{1, 2}, {2, 2}, {3, 1}, {0, 1}};
        for (auto s : steps) {
            Pick("drop_Weather_Preset", s.preset, kPresetNames[s.preset]);
            // A frame passes so the panel can refill the variations before they are printed and
            // indexed.
            co_await NextFrame();
            Say(std::string("presets ") + kPresetNames[s.preset] + " -> " + Options(*panel->presetVariations));
            // Drops what the preset pick raised, so the next report belongs to the variation
            // alone.
            raised_.clear();
            // A copy, because the name is still needed after the pick and the frame that follows.
            std::string name = panel->presetVariations->options[size_t(s.variation)].text;
            Pick("drop_Weather_Variation", s.variation, name);
            co_await NextFrame();
            Say("variation " + name + ": " + Raised());
        }
        Say("WeatherTour: done");
        Application::Quit();
    }
};

} // namespace

void RegisterWeatherTourScene() {
    SceneManager::RegisterScene(kWeatherTour, "WeatherTour", [](Scene&) {
        GeneratedSprites::RegisterAll();
        ShowroomOptions look;
        look.hour = 12;
        look.weather = Game::WeatherType::Sunny;
        look.variation = 0;
        BuildShowroom(look);
        // Opened after the Showroom is built, the batch holds back the panel and the tour until
        // this function ends. By then the tour has its panel.
        ActivationBatch batch;
        auto* panel = BuildPanel();
        GameObject::Create("WeatherTour")->AddComponent<WeatherTour>()->panel.Reset(panel);
    });
}

} // namespace Content
