/*
 * Works out where the sun stands from the date, hour and latitude, and derives the whole look of
 * the sky from its height. Awake creates the sun light and the far clouds and registers a callback
 * through which the renderer fetches the look; LateUpdate moves the wind and calls Refresh, which
 * rebuilds the look, the light and the fed render settings from the public fields. The sky that
 * woke last is the current one, held in a file-wide pointer.
 */
#include "engine/sky/Sky.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {
Sky* gInstance = nullptr;

Color Scale(Color c, float s) { return Color(c.r * s, c.g * s, c.b * s, c.a); }
Color Mix(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, Mathf::Clamp01(t)); }
float Smooth(float e0, float e1, float x) {
    float t = Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Counts from 1 and takes February as 28 days: 21 June is 151 + 21 = 172, and 29 February shares
// day 60 with 1 March.
int DayOfYear(int month, int day) {
    static const int start[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return start[std::clamp(month, 1, 12) - 1] + std::clamp(day, 1, 31);
}

// Big soft puffs far out, standing in for the dome's billboard clouds.
MeshPtr CloudPuffs() {
    // Ten quads on a ring 380 to 500 units out; the remainders of i vary angle, distance, height
    // and width without random numbers, so the mesh is the same each time.
    MeshBuilder b;
    for (int i = 0; i < 10; ++i) {
        float a = Mathf::PI * 2 * i / 10 + 0.3f * (i % 3);
        float r = 380 + 40 * (i % 4), y = 55 + 20 * (i % 3), w = 120 + 30 * (i % 2);
        Vector3 c(std::cos(a) * r, y, std::sin(a) * r);
        // Runs along the ring, so each quad stands square to the centre.
        Vector3 right = Vector3(-std::sin(a), 0, std::cos(a)) * w;
        b.AddQuad(c - right * 0.5f, right, Vector3(0, w * 0.35f, 0));
    }
    return b.Build("Billboard Clouds");
}

std::shared_ptr<Texture2D> PuffTexture() {
    static std::shared_ptr<Texture2D> t = [] {
        auto tex = Texture2D::Create(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                float dx = (x - 31.5f) / 32, dy = (y - 12.0f) / 20;
                // The ellipse is still well above zero at row 0, so the first rows fade in to
                // avoid a hard cut along that edge.
                float a = Mathf::Clamp01(1 - (dx * dx + dy * dy)) * (y > 4 ? 1.0f : y / 4.0f);
                tex->SetPixel(x, y, Color(1, 1, 1, a * a));
            }
        tex->wrapMode = TextureWrapMode::Clamp;
        tex->Apply();
        return tex;
    }();
    return t;
}
} // namespace

// Hour 13.5 gives 13:30, and hour 24 stops at 23:59 so that it doesn't spill into the next day.
// Weekday and day of the year stay 0, as nothing here computes them.
std::tm SkyCycle::DateTime() const {
    std::tm t{};
    float h = std::clamp(hour, 0.0f, 24.0f);
    int minutes = std::min(24 * 60 - 1, static_cast<int>(h * 60));
    t.tm_year = year - 1900;
    t.tm_mon = std::clamp(month, 1, 12) - 1;
    t.tm_mday = std::clamp(day, 1, 31);
    t.tm_hour = minutes / 60;
    t.tm_min = minutes % 60;
    // Leaves it to the C library to decide whether daylight saving applies.
    t.tm_isdst = -1;
    return t;
}

Sky* Sky::instance() { return gInstance && gInstance->IsAlive() ? gInstance : nullptr; }

SkyLook Sky::CurrentLook() { return RenderSettings::CurrentSkyLook(); }

void Sky::Awake() {
    gInstance = this;
    // The renderer asks for the look of whichever sky is running when it draws.
    RenderSettings::skyLookSource = [](SkyLook& out) {
        // Looked up at each call and not captured, so the callback never holds on to a destroyed
        // sky.
        Sky* s = instance();
        if (!s || !s->isActiveAndEnabled()) return false;
        out = s->look_;
        return true;
    };
    auto* sunGo = GameObject::Create("Sun", transform());
    auto* light = sunGo->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;
    sun_ = light;
    RenderSettings::sun = light;

    auto* clouds = GameObject::Create("Billboard Clouds", transform());
    auto mat = Material::Create("Transparent");
    mat->SetMainTexture(PuffTexture());
    // Lit by their emission, which follows the cloud colour, so they dim at night.
    mat->SetMainColor(Color(0, 0, 0, 0.85f));
    billboardMaterial_ = mat;
    MeshRenderer::Attach(clouds, CloudPuffs(), mat);
    billboard_ = clouds;
    // Gives the look and the light valid values before the first LateUpdate.
    Refresh();
}

// Each global is cleared only while it still belongs to this sky, so one that has taken over since
// keeps its own.
void Sky::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
    if (RenderSettings::sun == sun_.Get()) RenderSettings::sun = nullptr;
}

float Sky::SunriseHour() const {
    // Day length from the season at this latitude: longest near 21 June.
    float decl = 23.44f * std::sin(Mathf::PI * 2 * (DayOfYear(Cycle.month, Cycle.day) - 81) / 365.0f);
    // The cosine of the hour angle at sunrise. On 21 June at latitude 40 it is about -0.36, or 111
    // degrees; at 15 degrees an hour that is 7.4 hours before noon, so sunrise is near 4.6.
    float x = -std::tan(latitude * Mathf::Deg2Rad) * std::tan(decl * Mathf::Deg2Rad);
    // Near the poles x can leave -1..1, where acos gives NaN; clamped, it means a day of 24 hours
    // or of none.
    float halfDay = std::acos(std::clamp(x, -1.0f, 1.0f)) * Mathf::Rad2Deg / 15.0f;
    return 12 - halfDay;
}

// The day is symmetric about noon: sunrise at 4.6 means sunset at 19.4.
float Sky::SunsetHour() const { return 24 - SunriseHour(); }

Vector3 Sky::SunDirection() const {
    // The angle t below runs from 0 to pi between sunrise and sunset and from pi to 2 pi over the
    // night, so day and night pass at different rates but join at the horizon.
    float rise = SunriseHour(), set = SunsetHour();
    // Wraps hours of either sign into 0..24, with 24 excluded: -1 becomes 23 and 24 becomes 0.
    float h = std::fmod(std::fmod(Cycle.hour, 24.0f) + 24.0f, 24.0f);
    // Above the horizon from sunrise to sunset, below it the rest of the day.
    float t = h >= rise && h <= set ? (h - rise) / (set - rise) * Mathf::PI
                                    : Mathf::PI + std::fmod(h - set + 24, 24) / (24 - (set - rise)) * Mathf::PI;
    float decl = 23.44f * std::sin(Mathf::PI * 2 * (DayOfYear(Cycle.month, Cycle.day) - 81) / 365.0f);
    // Height of the noon sun, held to at least 5 degrees so that sin(peak) stays positive and the
    // sign of y depends on t alone.
    float peak = std::clamp(90 - std::abs(latitude - decl), 5.0f, 90.0f) * Mathf::Deg2Rad;
    // The 0.25 leans the path along z and lowers the sun after normalizing: a peak of 73 degrees
    // ends up near 61.
    Vector3 d(-std::cos(t), std::sin(t) * std::sin(peak), std::sin(t) * std::cos(peak) + 0.25f);
    float a = sunPathAngle * Mathf::Deg2Rad;
    // A turn about the up axis leaves y alone, so sunPathAngle has no effect on day, night or
    // brightness.
    d = Vector3(d.x * std::cos(a) + d.z * std::sin(a), d.y, -d.x * std::sin(a) + d.z * std::cos(a));
    return d.normalized();
}

bool Sky::IsDay() const { return SunDirection().y > 0; }

void Sky::LateUpdate() {
    // Summed frame by frame, so a new cloudWindSpeed changes the pace without making the clouds
    // jump.
    wind_ = wind_ + Vector2(cloudWindSpeed, cloudWindSpeed * 0.4f) * Time::deltaTime();
    Refresh();
}

void Sky::Refresh() {
    Vector3 sunDir = SunDirection();
    float alt = sunDir.y;
    // Daylight begins before sunrise and is full only at a height of 0.2; with the sun on the
    // horizon it is about 0.32.
    float day = Smooth(-0.12f, 0.2f, alt);
    float dusk = std::exp(-(alt * alt) / 0.02f);  // strongest with the sun at the horizon
    float ray = std::max(0.0f, Atmosphere.rayleighMultiplier);
    float bright = std::max(0.0f, Atmosphere.brightness);
    float fog = Mathf::Clamp01(Atmosphere.fogginess);

    // More Rayleigh scattering: a deeper blue overhead and a warmer, hazier horizon.
    Color dayZenith(0.16f / (0.5f + 0.5f * ray), 0.38f / (0.8f + 0.2f * ray), 0.92f, 1);
    Color dayHorizon = Mix(Color(0.66f, 0.78f, 0.92f, 1), Color(0.95f, 0.72f, 0.5f, 1), 0.1f * std::max(0.0f, ray - 1));
    Color nightZenith(0.008f, 0.012f, 0.035f, 1), nightHorizon(0.03f, 0.04f, 0.08f, 1);
    Color duskTint(1.0f, 0.45f, 0.18f, 1);

    SkyLook l;
    l.zenith = Scale(Mix(nightZenith, dayZenith, day), bright);
    l.horizon = Mix(nightHorizon, dayHorizon, day);
    // dusk is the same above and below the horizon, so the last factor takes the tint away as the
    // sun sinks to -0.2.
    l.horizon = Mix(l.horizon, duskTint, dusk * Mathf::Clamp01(0.35f * ray) * Smooth(-0.2f, 0.0f, alt));
    l.horizon = Scale(l.horizon, bright);
    // Not scaled by bright: in full fog the horizon is this grey whatever the brightness.
    Color grey = Scale(Color(0.62f, 0.64f, 0.66f, 1), 0.08f + 0.92f * day);
    l.zenith = Mix(l.zenith, grey, fog * 0.85f);
    l.horizon = Mix(l.horizon, grey, fog);
    l.ground = Scale(Mix(Color(0.02f, 0.02f, 0.03f, 1), Color(0.34f, 0.33f, 0.32f, 1), day), bright);
    l.sunDirection = sunDir;
    l.sunColor = Mix(Color(1.0f, 0.5f, 0.25f, 1), Color(1.0f, 0.96f, 0.88f, 1), Smooth(0.0f, 0.35f, alt));
    // Kept on until the sun is about 3 degrees down, so the disc doesn't vanish while it touches
    // the horizon.
    l.showSun = alt > -0.05f;
    float cb = std::max(0.0f, Clouds.brightness);
    l.cloudColor = Scale(Mix(Color(0.05f, 0.055f, 0.07f, 1), Mix(l.sunColor, Color::white(), 0.6f), day), cb * 0.8f);
    l.cloudColor = Mix(l.cloudColor, grey, fog * 0.5f);
    l.cloudCoverage = Mathf::Clamp01(Clouds.coverage);
    l.cloudOpacity = Mathf::Clamp01(Clouds.opacity);
    l.cloudOffset = wind_;
    // Daylight and fog can each remove the stars completely, full thick cloud only 80 percent of
    // them.
    l.stars = (1 - day) * (1 - fog) * (1 - 0.8f * l.cloudCoverage * l.cloudOpacity);
    if (starQuality == SkyQuality::Low) l.stars *= 0.6f;
    l.fogginess = fog;
    l.contrast = std::clamp(Atmosphere.contrast, 0.1f, 4.0f);
    l.quality = static_cast<int>(cloudQuality);
    look_ = l;

    if (Light* sun = sun_.Get()) {
        // By night the light is the moon: dim and blue, from the other side of the sky.
        Vector3 from = alt > 0 ? sunDir : Vector3(-sunDir.x, std::max(0.3f, -sunDir.y), -sunDir.z).normalized();
        // from points to the light, while the light shines along its forward axis, hence the -1.
        // The moon's height is at least 0.3 before normalizing, so its light never comes in level.
        sun->transform()->SetRotation(Quaternion::LookRotation(from * -1.0f));
        float overcast = 1 - 0.6f * l.cloudCoverage * l.cloudOpacity;
        if (alt > 0) {
            sun->color = l.sunColor;
            sun->intensity = (0.25f + 1.0f * Smooth(0.0f, 0.4f, alt)) * overcast * bright * (1 - 0.5f * fog);
        } else {
            sun->color = Color(0.55f, 0.65f, 0.95f, 1);
            sun->intensity = 0.12f * overcast;
        }
    }
    if (billboardMaterial_) billboardMaterial_->SetColor("_EmissionColor", Scale(l.cloudColor, 0.95f));
    // The factor rises from 0.55 by day to 0.75 at night, making up for part of the darker sky.
    // With a feed switched off, the setting is left as it stands.
    if (feedAmbient)
        RenderSettings::ambientSkyColor = Scale(Mix(l.horizon, l.zenith, 0.4f), 0.55f + 0.2f * (1 - day));
    if (feedFog) RenderSettings::fogColor = l.horizon;
}

} // namespace Engine
