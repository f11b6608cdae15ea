#pragma once
// The sky and time of day: one instance per scene. The hour and date move a sun light; cloud,
// atmosphere and quality values decide how the dome looks; the sky feeds ambient light and fog.
#include <ctime>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/SkyLook.h"

namespace Engine {

class GameObject;
class Light;

enum class SkyQuality { Low, Medium, High };

struct SkyCycle {
    float hour = 12;  // 0..24
    int year = 2026, month = 6, day = 21;
    // The date and the hour as calendar time, for clocks on screen (seconds dropped).
    std::tm DateTime() const;
};

struct SkyClouds {
    float opacity = 1;     // 0..1
    float coverage = 0.3f; // 0..1, share of the sky under cloud
    float brightness = 1.2f;
};

struct SkyAtmosphere {
    float fogginess = 0;            // 0..1, washes the dome out to grey
    float brightness = 1;
    float rayleighMultiplier = 1;   // deeper blue by day, redder dusk
    float contrast = 1;             // gamma applied to the dome
};

class Sky : public Component {
    ROADVEX_TYPE(Sky)
public:
    SkyCycle Cycle;
    SkyClouds Clouds;
    SkyAtmosphere Atmosphere;
    SkyQuality cloudQuality = SkyQuality::Medium;
    SkyQuality meshQuality = SkyQuality::Medium;
    SkyQuality starQuality = SkyQuality::Medium;
    float latitude = 40;
    // Turns the sun's path about the up axis, in degrees: at 0 it rises towards -x and sets
    // towards +x; a scene turns it so the low sun stands where its camera looks.
    float sunPathAngle = 0;
    float cloudWindSpeed = 0.004f;  // dome units per second
    // Feed the scene's ambient sky colour and fog colour every frame.
    bool feedAmbient = true;
    bool feedFog = true;

    // Day while the sun is above the horizon.
    bool IsDay() const;
    bool IsNight() const { return !IsDay(); }
    // Unit vector towards the sun; below the horizon (y < 0) at night.
    Vector3 SunDirection() const;
    float SunriseHour() const;
    float SunsetHour() const;
    Light* sunLight() const { return sun_.Get(); }
    GameObject* billboardClouds() const { return billboard_.Get(); }
    const SkyLook& look() const { return look_; }
    // Recomputes the look, the sun light and the fed values from the fields above.
    void Refresh();

    // The single instance in the scene, or null.
    static Sky* instance();
    // The look of the instance, or a clear noon sky when there is none.
    static SkyLook CurrentLook();

public:
    // Lifecycle.
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Ref<Light> sun_;
    Ref<GameObject> billboard_;
    MaterialPtr billboardMaterial_;
    SkyLook look_;
    Vector2 wind_;
};

} // namespace Engine
