/*
 * Builds a street with cars, lamps, buildings and optional crates, and lights it in one of two
 * ways. With a sky, the hour and a weather variation set the look, and the lamps go to a light
 * switch; without one, a set of fixed race weather looks takes over. The build collects each
 * lamp's light object on the way, because both paths need the full list at the end. The look comes
 * from a stored set of options that SetShowroomLook fills and the registered scene reads when it
 * is built.
 */
#include "content/scenes/ShowroomScene.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/Sky.h"
#include "engine/sky/SkyCloudShadows.h"
#include "engine/sky/SkySunRays.h"
#include "content/environment/WeatherContent.h"
#include "game/environment/EmissionSet.h"
#include "game/environment/LightPoints.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"
#include "game/environment/TOD_WeatherMeshEffects.h"
#include "game/race/AssetWheather.h"
#include "game/race/MnEffectsCam.h"
#include "game/race/MnRenderSettings.h"

using namespace Engine;

namespace Content {

namespace {

// Lamp and car lights switch with the day and night events.
struct NightLights {
    // The objects that carry the point lights, not the lamp bodies. MakeCar and MakeLamp add to
    // it.
    std::vector<Ref<GameObject>> lamps;
};

// An emissive part that glows at night and in bad weather.
void Glowing(GameObject* part, Color day, Color night) {
    auto* set = part->AddComponent<Game::EmissionSet>();
    set->colorDay = day;
    set->colorNight = night;
}

// Paints one tile of a three-lane road: grey grain, a solid line near each edge and two dashed
// lane lines. The seed is fixed, so every run draws the same grain.
std::shared_ptr<Texture2D> AsphaltTexture() {
    const int w = 128, h = 256;
    auto t = Texture2D::Create(w, h);
    uint32_t seed = 12345;
    auto rnd = [&] {
        // The multiplication is meant to overflow: unsigned arithmetic wraps at 32 bits, which is
        // part of the generator.
        seed = seed * 1664525u + 1013904223u;
        // Keeps the upper 24 bits and divides by 2 to the 24th, giving a value from 0 up to but
        // not including 1. The grey below therefore runs from 0.16 to 0.21.
        return (seed >> 8) / static_cast<float>(1 << 24);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float g = 0.16f + 0.05f * rnd();
            Color c(g, g, g * 1.03f, 1);
            float u = (x + 0.5f) / w;
            bool edge = (u > 0.03f && u < 0.05f) || (u > 0.95f && u < 0.97f);
            // Lines at one third and two thirds of the width, painted in the first 64 rows of
            // every 128. The height of 256 holds exactly two such periods, so the dashes continue
            // evenly where the tile repeats.
            bool dash = (std::abs(u - 1.0f / 3) < 0.012f || std::abs(u - 2.0f / 3) < 0.012f) && (y % 128) < 64;
            if (edge || dash) c = Color(0.85f, 0.85f, 0.8f, 1);
            t->SetPixel(x, y, c);
        }
    // Needed after the last SetPixel, so that the finished pixels are the ones used for drawing.
    t->Apply();
    return t;
}

// Makes a new material on every call. To share one between parts, keep the result, as Shared does;
// a change to it then reaches all of them.
MaterialPtr Lit(Color c, float gloss = 0, const char* shader = "Standard") {
    auto m = Material::Create(shader);
    m->SetMainColor(c);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

// The position, scale and angles are local to parent; with a null parent they are world values.
GameObject* Part(const char* name, Transform* parent, MeshPtr mesh, MaterialPtr mat, Vector3 pos,
                 Vector3 scale = Vector3::one(), Vector3 euler = Vector3::zero()) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetLocalEulerAngles(euler);
    MeshRenderer::Attach(go, std::move(mesh), std::move(mat));
    return go;
}

// Meshes and materials used again by many parts. The box and cylinder are one unit in size, so a
// part's scale is also its size: the lamp pole uses the wheel mesh at 0.16 x 6 x 0.16.
struct Shared {
    MeshPtr box = MeshBuilder::Box();
    MeshPtr wheel = MeshBuilder::Cylinder(0.5f, 1, 18);
    MaterialPtr glass = Lit(Color(0.08f, 0.1f, 0.13f, 1), 0.9f);
    MaterialPtr tyre = Lit(Color(0.05f, 0.05f, 0.05f, 1));
    MaterialPtr head = Lit(Color(0.9f, 0.9f, 0.85f, 1), 0.5f);
    MaterialPtr tail = Lit(Color(0.5f, 0.02f, 0.02f, 1), 0.5f);
    MaterialPtr lamp = Lit(Color(1, 0.9f, 0.7f, 1));
    MaterialPtr pole = Lit(Color(0.3f, 0.32f, 0.34f, 1), 0.3f);
};

// A point light that the night switch turns on.
Light* Glow(const char* name, Transform* parent, Vector3 at, Color color, float intensity, float range) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return Light::AddPoint(go, color, intensity, range);
}

// The car faces its own +z, and all parts are children, so pos and yaw place the whole car. The
// body is 4.3 long and ends at 2.15; the lights, centred at 2.16, stand out just enough to be
// seen.
void MakeCar(Shared& s, NightLights& lights, Vector3 pos, float yaw, Color paint) {
    auto* car = GameObject::Create("Car");
    car->transform()->SetPosition(pos);
    car->transform()->SetEulerAngles(Vector3(0, yaw, 0));
    Transform* t = car->transform();
    Part("Body", t, s.box, Lit(paint, 0.7f), Vector3(0, 0.62f, 0), Vector3(1.85f, 0.62f, 4.3f));
    Part("Cabin", t, s.box, s.glass, Vector3(0, 1.15f, -0.25f), Vector3(1.6f, 0.5f, 2.1f));
    // Turning the cylinder by 90 degrees about z lays its axis across the car. With a diameter of
    // 0.72 and the centre at 0.36 the wheel just touches the ground.
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.35f, 1.4f}) Part("Wheel", t, s.wheel, s.tyre, Vector3(x, 0.36f, z), Vector3(0.72f, 0.26f, 0.72f), Vector3(0, 0, 90));
    for (float x : {-0.62f, 0.62f}) {
        Glowing(Part("Headlight", t, s.box, s.head, Vector3(x, 0.72f, 2.16f), Vector3(0.4f, 0.14f, 0.04f)),
                Color(0.25f, 0.25f, 0.22f, 1), Color(3, 2.9f, 2.6f, 1));
        Glowing(Part("Taillight", t, s.box, s.tail, Vector3(x, 0.78f, -2.16f), Vector3(0.42f, 0.12f, 0.04f)),
                Color(0.15f, 0, 0, 1), Color(2.2f, 0.1f, 0.05f, 1));
    }
    // One light ahead of the car stands for both headlights, which halves the number of point
    // lights.
    lights.lamps.emplace_back(Glow("HeadlightGlow", t, Vector3(0, 0.8f, 4.5f), Color(1, 0.95f, 0.8f, 1), 2.5f, 9)->gameObject());
}

// side is the sign of the post's x, and the arm reaches the opposite way, over the road: a post at
// 7.2 with side 1 has its lamp at 7.2 - 1.3 = 5.9, inside the road's half width of 6.
void MakeLamp(Shared& s, NightLights& lights, Vector3 pos, float side) {
    auto* lamp = GameObject::Create("LampPost");
    lamp->transform()->SetPosition(pos);
    Transform* t = lamp->transform();
    Part("Pole", t, s.wheel, s.pole, Vector3(0, 3, 0), Vector3(0.16f, 6, 0.16f));
    Part("Arm", t, s.box, s.pole, Vector3(-side * 0.7f, 5.95f, 0), Vector3(1.5f, 0.1f, 0.12f));
    Glowing(Part("Lamp", t, s.box, s.lamp, Vector3(-side * 1.3f, 5.85f, 0), Vector3(0.5f, 0.08f, 0.25f)),
            Color(0.05f, 0.04f, 0.03f, 1), Color(3, 2.4f, 1.6f, 1));
    lights.lamps.emplace_back(Glow("LampGlow", t, Vector3(-side * 1.3f, 5.2f, 0), Color(1, 0.8f, 0.55f, 1), 1.6f, 12)->gameObject());
}

// Three race weather looks for a scene without a sky: a hazy day, a warm dusk with the lamps
// on, and a night. One is drawn at the start, and the windows glow with its emission.
void BuildRaceWeatherPresets(GameObject* camera, std::vector<MaterialPtr> glowing, const std::vector<Ref<GameObject>>& darkOnly) {
    struct Look {
        const char* name;
        Color tint;
        float exposure, emission;
        Color ambient, fog;
        float fogDensity;
    };
    const Look looks[] = {
        {"Haze", Color(0.72f, 0.74f, 0.78f, 1), 0.9f, 0.1f, Color(0.45f, 0.47f, 0.5f, 1), Color(0.62f, 0.64f, 0.67f, 1), 0.012f},
        {"Dusk", Color(1, 0.62f, 0.42f, 1), 0.7f, 0.8f, Color(0.36f, 0.28f, 0.24f, 1), Color(0.55f, 0.4f, 0.32f, 1), 0.008f},
        {"Night", Color(0.07f, 0.09f, 0.16f, 1), 1, 1, Color(0.08f, 0.09f, 0.13f, 1), Color(0.04f, 0.05f, 0.09f, 1), 0.02f},
    };
    auto* go = GameObject::Create("Render Settings");
    // Held inactive while the presets and lists are filled and switched on at the very end, so the
    // settings component does not start with nothing to choose from.
    go->SetActive(false);
    auto* settings = go->AddComponent<Game::MnRenderSettings>();
    for (const Look& l : looks) {
        auto* preset = GameObject::Create(l.name, go->transform())->AddComponent<Game::AssetWheather>();
        preset->assetName = l.name;
        preset->skybox = Material::Create("Skybox");
        preset->skybox->SetColor("_Tint", l.tint);
        preset->skybox->SetFloat("_Exposure", l.exposure);
        preset->emission = l.emission;
        preset->ambientColor = l.ambient;
        preset->fogColor = l.fog;
        preset->fogDensity = l.fogDensity;
        settings->assetWheathers.emplace_back(preset);
    }
    // These are the shared materials themselves, so one change of emission reaches every window or
    // lamp that uses them.
    settings->materials = std::move(glowing);
    settings->sceneObjects = darkOnly;
    camera->AddComponent<Game::MnEffectsCam>();
    go->SetActive(true);
}

} // namespace

// The render settings are global, so they are reset before anything else; otherwise values from
// the scene before would carry over. The street is the same on both paths, and only the lighting
// at the start and end differs.
void BuildShowroom(const ShowroomOptions& o) {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Exponential;
    RenderSettings::ambientMode = AmbientMode::Skybox;
    RenderSettings::reflectionIntensity = 0.8f;

    if (o.sky) {
        auto* sky = GameObject::Create("Sky Dome")->AddComponent<Sky>();
        // The hour must be set before Refresh, which brings the sky to that time.
        sky->Cycle.hour = o.hour;
        sky->Refresh();
    } else {
        // With no sky to take ambient light from, a flat colour is used, and the weather looks
        // supply it.
        RenderSettings::ambientMode = AmbientMode::Flat;
    }

    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->farClipPlane = 700;
    cam->fieldOfView = 55;
    camGo->transform()->SetPosition(Vector3(-4.2f, 2.3f, -8.5f));
    camGo->transform()->LookAt(Vector3(0.4f, 0.9f, 6));
    camGo->AddComponent<SkyCloudShadows>();
    camGo->AddComponent<SkySunRays>();

    Shared s;
    NightLights nightLights;
    auto* lights = &nightLights;

    auto road = Material::Create("Road");
    road->SetMainTexture(AsphaltTexture());
    road->SetVector("_MainTex_ST", Vector4(1, 24, 0, 0));
    road->SetFloat("_Glossiness", 0.15f);
    road->SetFloat("_EnableWeather", 1);
    // The plane is 480 long and centred at z = 200, so it runs from -40, behind the camera, to
    // 440.
    auto* roadGo = Part("Road", nullptr, MeshBuilder::Plane(12, 480, 8), road, Vector3(0, 0, 200));
    auto* surfaces = GameObject::Create("Weather Surfaces")->AddComponent<Game::TOD_WeatherMeshEffects>();
    surfaces->renderers.emplace_back(roadGo->GetComponent<MeshRenderer>());
    surfaces->effects = {{Game::WeatherType::Rainy, {}}, {Game::WeatherType::Snowy, {}}};
    auto grass = Lit(Color(0.18f, 0.3f, 0.12f, 1));
    grass->SetFloat("_EnableWeather", 1);
    // Each verge is 250 wide and centred at 131, so its inner edge is at 131 - 125 = 6, exactly
    // the road's edge. It lies 0.02 lower so that the two surfaces do not flicker where they meet.
    for (float x : {-131.0f, 131.0f})
        surfaces->renderers.emplace_back(Part("Verge", nullptr, MeshBuilder::Plane(250, 480, 4), grass, Vector3(x, -0.02f, 200))->GetComponent<MeshRenderer>());

    MakeCar(s, *lights, Vector3(0, 0, 0), 8, Color(0.75f, 0.06f, 0.05f, 1));
    MakeCar(s, *lights, Vector3(3.6f, 0, 9), 0, Color(0.08f, 0.25f, 0.7f, 1));
    MakeCar(s, *lights, Vector3(-2.2f, 0, 19), 180, Color(0.9f, 0.75f, 0.1f, 1));
    MakeCar(s, *lights, Vector3(2.8f, 0, 32), 0, Color(0.85f, 0.86f, 0.88f, 1));
    for (int i = 0; i < 8; ++i) {
        // Left posts stand 22 apart from z = -10, and the right ones are shifted by 11, so the
        // lamps alternate along the road.
        float z = -10 + i * 22.0f;
        MakeLamp(s, *lights, Vector3(-7.2f, 0, z), -1);
        MakeLamp(s, *lights, Vector3(7.2f, 0, z + 11), 1);
    }

    // Blocks along the skyline, then any extra boxes asked for.
    auto concrete = Lit(Color(0.55f, 0.54f, 0.52f, 1));
    auto brick = Lit(Color(0.5f, 0.3f, 0.22f, 1));
    auto windowGlass = Lit(Color(0.1f, 0.12f, 0.15f, 1), 0.8f);
    for (int i = 0; i < 24; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        // i / 2 gives both sides of the road the same z, and the remainder varies the height
        // without a random source. For i = 3: z = 30 + 28 = 58 and h = 8 + 8 * 2.2 = 25.6. Heights
        // stay between 8 and 34.4.
        float z = 30 + (i / 2) * 28.0f, h = 8 + (i * 7 % 13) * 2.2f;
        float x = side * (26 + (i * 5 % 9));
        Part("Building", nullptr, s.box, i % 3 ? concrete : brick, Vector3(x, h / 2, z), Vector3(14, h, 16));
        // Windows on the road side; only they glow, the walls keep their own emission.
        auto* row = GameObject::Create("Windows");
        // Floors are 3.2 apart and stop 1.5 below the roof: a building 8 high gets rows at 2.5 and
        // 5.7. Across, the limit of 5.6 leaves room for rounding so that the fifth window at 5.5
        // is kept.
        for (float y = 2.5f; y < h - 1.5f; y += 3.2f)
            for (float dz = -5.5f; dz <= 5.6f; dz += 2.75f)
                Part("Window", row->transform(), s.box, windowGlass, Vector3(x - side * 7.02f, y, z + dz), Vector3(0.05f, 1.5f, 1.6f));
        Glowing(row, Color::black(), Color(1.6f, 1.25f, 0.7f, 1));
    }
    if (o.extraBoxes > 0) {
        // One material, colours from property blocks: the crates stay one instanced batch,
        // drawn nearest first so the stacks behind are rejected by the depth test.
        auto* crates = GameObject::Create("Crates");
        auto crate = Lit(Color::white());
        MaterialPropertyBlock tints[3];
        Color colors[3] = {Color(0.55f, 0.4f, 0.25f, 1), Color(0.3f, 0.45f, 0.6f, 1), Color(0.55f, 0.54f, 0.52f, 1)};
        for (int k = 0; k < 3; ++k) tints[k].SetColor("_Color", colors[k]);
        int perRow = 20;
        for (int i = 0; i < o.extraBoxes; ++i) {
            // Each stack is a row of 20 along the road. Stacks alternate sides, rise five layers,
            // then start a column further out, so 200 crates fill the first column on both sides.
            // Crate 250 is in stack 12, slot 10: right side, layer 1, column 1, at x = 10.8, y =
            // 1.55, z = 18.6.
            int stack = i / perRow, slot = i % perRow;
            float side = stack % 2 ? 1.0f : -1.0f;
            int layer = (stack / 2) % 5, column = stack / 10;
            Vector3 p(side * (9.5f + column * 1.3f), 0.5f + layer * 1.05f, -6 + slot * 2.4f + (layer % 2) * 0.6f);
            // The turn varies from -15 to 14 degrees by index: crate 1 gets 37 % 30 - 15 = -8.
            auto* box = Part("Crate", crates->transform(), s.box, crate, p, Vector3(1, 1, 1), Vector3(0, (i * 37) % 30 - 15.0f, 0));
            box->GetComponent<MeshRenderer>()->SetPropertyBlock(tints[i % 3]);
        }
    }

    if (!o.sky) {
        // This path ends here: the looks control the lamps and the glow, so neither the light
        // switch nor the scene weather is built.
        BuildRaceWeatherPresets(camGo, {windowGlass, s.lamp}, nightLights.lamps);
        return;
    }
    // Lamps on at night and in the evening.
    auto* lampSwitch = GameObject::Create("Light Points")->AddComponent<Game::LightPoints>();
    // The main group is an empty object; the real lamps are scattered among cars and posts and go
    // in as the other light points.
    lampSwitch->lightPoints.Reset(GameObject::Create("Light Group"));
    lampSwitch->otherLightPoints = nightLights.lamps;

    // The showroom holds still: no random changes, and a quick settle for screenshots.
    auto* weather = BuildSceneWeather({.weather = o.weather, .variation = o.variation, .randomChanges = false, .changeFadeTime = 0.5f,
                                       .warmUpShaders = o.warmUpShaders});
    // Switched on last, once the surfaces and lamps it affects exist.
    weather->gameObject()->SetActive(true);
}

namespace {
// Shared by the functions below. lookChosen tells a look picked by the user from the defaults,
// which launchLook holds until then.
ShowroomOptions launchLook;
bool lookChosen = false;
}

// The pointer leads to the stored look itself, so a later SetShowroomLook or ForgetChosenLook
// changes what it shows. Null means nothing was chosen.
const ShowroomOptions* ChosenLook() { return lookChosen ? &launchLook : nullptr; }

void ForgetChosenLook() {
    launchLook = ShowroomOptions();
    lookChosen = false;
}

// Takes an hour and a variation name, split at the first comma. The name must match a preset's
// variation exactly, and the first match wins. On failure the stored look is left as it was and a
// message is printed.
bool SetShowroomLook(std::string_view text) {
    auto comma = text.find(',');
    if (comma != std::string_view::npos) {
        std::string_view hourText = text.substr(0, comma), name = text.substr(comma + 1);
        float hour = 0;
        auto [end, ec] = std::from_chars(hourText.data(), hourText.data() + hourText.size(), hour);
        // The number must use up all the text before the comma, so "19x" is refused. Both 0 and 24
        // are accepted, and a parsed NaN fails the range comparisons.
        if (!hourText.empty() && ec == std::errc() && end == hourText.data() + hourText.size() && hour >= 0 && hour <= 24) {
            for (auto& preset : RaceWeatherPresets())
                for (int v = 0; v < static_cast<int>(preset.variations.size()); ++v)
                    if (preset.variations[v].localization == name) {
                        launchLook.hour = hour;
                        launchLook.weather = preset.type;
                        launchLook.variation = v;
                        lookChosen = true;
                        return true;
                    }
        }
    }
    // A string_view need not end in a null character, so the length is passed along with the text.
    std::fprintf(stderr, "roadvex: --showroom wants HOUR,VARIATION (as 19.3,Storm), got '%.*s'\n",
                 static_cast<int>(text.size()), text.data());
    return false;
}

void RegisterShowroomScene() {
    // launchLook is read when the scene is built, not when it is registered, so a look set in
    // between still applies.
    SceneManager::RegisterScene(kShowroom, "Showroom", [](Scene&) { BuildShowroom(launchLook); });
    SceneManager::RegisterScene(kShowroomPresets, "ShowroomPresets", [](Scene&) {
        ShowroomOptions o;
        // This scene starts from default options and ignores any chosen look.
        o.sky = false;
        BuildShowroom(o);
    });
}

} // namespace Content
