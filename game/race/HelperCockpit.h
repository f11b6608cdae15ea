#pragma once
// The cockpit of a car body: the weather on the windscreen (rain, snow, mist, the wiper sweep),
// the wiper arms and their sounds, and the driver figure and window materials that the camera
// rig switches with the view. Also mirror screens, GPS sets, day and night emission and the
// cockpit's colour materials.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "game/environment/EmissionChange.h"
#include "game/environment/TOD_WeatherManager.h"

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Material;
class MeshRenderer;
class Renderer;
class Texture;
class Transform;
namespace Tween {
class TweenBase;
}
}

namespace Game {

struct CockpitColor {
    std::shared_ptr<Engine::Material> material;
    Engine::Color colorDefault;
    std::shared_ptr<Engine::Texture> textureDefault;
    void SetDefaultColor();
};

struct Gps {
    std::vector<Engine::Ref<Engine::GameObject>> gpsMeshes;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::GameObject> virtualCam;
};

class HelperCockpit : public Engine::Component {
    ROADVEX_TYPE(HelperCockpit)
public:
    Engine::Ref<Engine::Animator> animCockpit;  // layer 2: "Wiper", "WiperReverse"
    Engine::Ref<Engine::AudioSource> wiperEffect;
    Engine::Vector3 wiperRotationDirection;  // an axis turns where its component is > 0
    bool wipersOppositeDirection = true;
    float wiperMaxRotation = 0;  // 0 means 90
    std::vector<Engine::Ref<Engine::Transform>> wipers;  // the first paces the cycle
    std::shared_ptr<Engine::Material> frontWindow;
    std::shared_ptr<Engine::Texture> wiperStart, wiperLoop;
    std::shared_ptr<Engine::AudioClip> wiperForward, wiperBackward;
    std::vector<Engine::Ref<Engine::Renderer>> allWindows;
    std::shared_ptr<Engine::Material> outGlass;
    Engine::Ref<Engine::GameObject> DriverGO;
    bool isWiperRunning = false;

    std::string _TotalAmount = "_TotalAmount", _SnowAmount = "_SnowAmount", _WiperOpacity = "_WiperOpacity", _Fog = "_Fog",
                _Dirt_Int = "_Dirt_Int", _Wiper = "_Wiper", _flipbook = "_flipbook", _WiperFrames = "_WiperFrames";
    bool wiperRetreat = false;
    float wiperFrame = 0;  // 0..36 over a cycle
    bool _totalAmountMax = false, _totalAmountMin = false, _WiperOpacityMax = false, _WiperOpacityMin = false, _FogMax = false,
         _FogMin = false, _SnowAmountMax = false, _SnowAmountMin = false;

    std::vector<EmissionChange> cockpitEmissions;
    bool isDigitalMirror = false;
    std::vector<Engine::Ref<Engine::MeshRenderer>> mirrorList;
    std::shared_ptr<Engine::Material> mirrorDigitalMaterial;
    std::vector<CockpitColor> colors;
    std::vector<Gps> gpsList;
    bool isTunnel = false;  // a tunnel counts as clear weather
    std::vector<std::shared_ptr<Engine::Tween::TweenBase>> _wiperTweeners;
    std::vector<std::shared_ptr<Engine::Material>> mirrorListMaterials;
    float currentWiperDelay = 0;
    Engine::Vector3 endValue, startValue;
    int32_t _testGpsIndex = 0, _testGpsIndexCurrent = 0;

    static constexpr float kStrokeTime = 0.565f;
    static constexpr float kFlipbookLoopDelay = 1.13f;
    static constexpr float kGlassRate = 0.15f;  // per second

    void Actions();
    void OnWeatherChange(WeatherType weatherType, WeatherParticleType particleType);
    void OnPause();
    void SetWipers(bool active);
    void CheckAnimations();
    void CheckWindows();
    void SetWindowShader();
    void WiperStart();
    void WiperStop();
    void WiperForward(float delay);
    void WiperRetreat();
    void CheckDigitalMirrors(bool engineStatus);
    void SetEmission(bool value);
    void DisableAllGps();
    void TestGps();
    void TestDisableGps() { DisableAllGps(); }
    void TestGpsCam();
    void ResetCockpitMaterials();
    // Kept for the scene bindings; they do nothing.
    void AddInteriorLighting() {}
    void SetCameraPosition() {}
    void WindowShade() {}
    void SetInteriorLight(bool) {}
    void SetInteriorLightColor(Engine::Color) {}
    void SetInteriorLightIntensity() {}

    // Rain and snow as the glass sees them: a weather manager, its weather, and no tunnel.
    bool IsRain() const;
    bool IsSnow() const;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine PauseCheck();
    // One stroke of every arm by `add` (Euler degrees about the arm's own axes).
    void Stroke(Engine::Vector3 add, float delay, void (HelperCockpit::*next)());
    void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip);
    TOD_WeatherManager* Weather();
    static constexpr double kWeatherRetry = 2.0;  // seconds between searches while there is none
    int pauseId_ = 0, weatherId_ = 0;
    bool weatherHooked_ = false;
    Engine::Ref<TOD_WeatherManager> weather_;
    double nextWeatherLookup_ = 0;
};

} // namespace Game
